/*
 * Converts a PropertyBag to and from its JSON object form and loads or saves a single bag as its
 * own file. Each value goes through the tagged-value helpers, with a JsonOrigin that lets errors
 * name the file, control and key. Load builds a complete bag before it replaces *this, and Save
 * writes through a temporary file.
 */
#include "platform/bag/json_file.h"
#include "platform/bag/persist_error.h"
#include "platform/bag/property_bag.h"
#include "platform/bag/property_json.h"

#include <QFileInfo>
#include <QJsonDocument>

namespace quorvane {

QJsonObject PropertyBag::ToJson() const
{
    QJsonObject json;
    for (const Entry& e : entries_)
        json.insert(e.key, ToTaggedJson(e.value));
    return json;
}

PropertyBag PropertyBag::FromJson(const QJsonObject& json, const QString& file, const QString& baseDir,
                                  const QString& control)
{
    PropertyBag bag;
    bag.sourceFile_ = file;
    for (auto it = json.begin(); it != json.end(); ++it) {
        const QString key = it.key();
        // Control is passed last, which matches the PersistError constructor's parameter order.
        if (key.isEmpty())
            throw PersistError(file, key, QStringLiteral("an entry has an empty key"), control);
        // Keys match without case, so two spellings of one key are ambiguous.
        if (const Entry* other = bag.FindEntry(key))
            throw PersistError(file, key, QStringLiteral("appears twice (also as \"%1\")").arg(other->key), control);
        // The entry is pushed directly rather than through Set, so the file's own spelling is
        // kept.
        bag.entries_.push_back({key, FromTaggedJson(it.value(), {file, baseDir, control, key})});
    }
    return bag;
}

void PropertyBag::Load(const QString& path)
{
    // The file's directory is the base for relative picture paths. The move comes only after a
    // complete parse, so a throw leaves *this unchanged.
    PropertyBag loaded = FromJson(ReadJsonObjectFile(path), path, QFileInfo(path).absolutePath());
    *this = std::move(loaded);
}

void PropertyBag::Save(const QString& path)
{
    WriteFileAtomically(path, QJsonDocument(ToJson()).toJson(QJsonDocument::Indented));
    // The source file is updated only after the write has committed.
    sourceFile_ = path;
}

}  // namespace quorvane
