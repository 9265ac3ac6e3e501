/*
 * Keeps the saved data of many controls in one JSON form document, one PropertyBag per control
 * instance, and reads and writes that document whole. Each bag carries the form's file name so
 * that its read errors name the right document. FromJsonBytes and ToJsonBytes convert between the
 * entry list and the {"controls": {...}} bytes. Load and Save wrap those conversions with the file
 * helpers. Bag is the way in for adding a control, and it creates missing entries on demand.
 */
#include "platform/bag/form_data.h"

#include "platform/bag/json_file.h"
#include "platform/bag/persist_error.h"

#include <QFileInfo>
#include <QJsonDocument>

namespace quorvane {

namespace {

const QString kControlsKey = QStringLiteral("controls");

}  // namespace

bool FormData::Contains(const QString& control) const
{
    // Control names match exactly. This is unlike the keys inside a bag, which ignore letter case.
    return Find(control) != nullptr;
}

QStringList FormData::Controls() const
{
    QStringList names;
    // The order is that of entries_: insertion order for bags made through Bag, and the order
    // QJsonObject iterates (sorted by key) for a loaded form.
    for (const Entry& e : entries_)
        names << e.control;
    return names;
}

const PropertyBag* FormData::Find(const QString& control) const
{
    for (const Entry& e : entries_)
        if (e.control == control)
            return &e.bag;
    return nullptr;
}

// Returns a reference into entries_. A later Bag call that appends can reallocate the vector and
// leave that reference dangling.
PropertyBag& FormData::Bag(const QString& control)
{
    for (Entry& e : entries_)
        if (e.control == control)
            return e.bag;
    entries_.push_back({control, PropertyBag()});
    // A new bag takes the form's file so that its read errors name the document it will be saved
    // in.
    entries_.back().bag.SetSourceFile(sourceFile_);
    return entries_.back().bag;
}

void FormData::Remove(const QString& control)
{
    // Removes every match. Bag and FromJsonBytes each keep names unique, so at most one entry
    // goes.
    std::erase_if(entries_, [&](const Entry& e) { return e.control == control; });
}

QByteArray FormData::ToJsonBytes() const
{
    QJsonObject controls;
    // QJsonObject keys are unique, and entries_ has no repeated names, so no bag overwrites
    // another here.
    for (const Entry& e : entries_)
        controls.insert(e.control, e.bag.ToJson());
    QJsonObject root;
    root.insert(kControlsKey, controls);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

FormData FormData::FromJsonBytes(const QByteArray& bytes, const QString& file, const QString& baseDir)
{
    const QJsonObject root = ParseJsonObject(bytes, file);
    // Other top-level members are left for the host's own use.
    const QJsonValue controls = root.value(kControlsKey);
    // A missing "controls" member reads as undefined and fails this test just as a wrong type
    // does.
    if (!controls.isObject())
        throw PersistError(file, QString(), QStringLiteral("needs a \"controls\" object"));
    FormData form;
    form.sourceFile_ = file;
    const QJsonObject list = controls.toObject();
    // QJsonObject iterates in sorted key order, so a loaded form lists its controls by name rather
    // than in the order they were saved.
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it.key().isEmpty())
            throw PersistError(file, QString(), QStringLiteral("a control has an empty name"));
        if (!it.value().isObject())
            throw PersistError(file, QString(), QStringLiteral("the settings are not an object"), it.key());
        // PropertyBag::FromJson is given the control name, so a failure deep inside one bag
        // reports which control it belongs to.
        form.entries_.push_back({it.key(), PropertyBag::FromJson(it.value().toObject(), file, baseDir, it.key())});
    }
    return form;
}

void FormData::Load(const QString& path)
{
    // Relative picture paths resolve against the form's own directory. The move happens only after
    // the whole document has parsed, so a throw leaves *this as it was.
    FormData loaded = FromJsonBytes(ReadFileBytes(path), path, QFileInfo(path).absolutePath());
    *this = std::move(loaded);
}

void FormData::Save(const QString& path)
{
    WriteFileAtomically(path, ToJsonBytes());
    // The names are updated only after the write has committed, so a failed save leaves the old
    // file named in later errors.
    sourceFile_ = path;
    for (Entry& e : entries_)
        e.bag.SetSourceFile(path);
}

}  // namespace quorvane
