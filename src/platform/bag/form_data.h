#pragma once
// A host window's saved data: the bags of many controls in one JSON document,
// {"controls": {"GroupBox2": {bag}, "styleButton1": {bag}, ...}}. Instance
// names are matched exactly (they are the host's own names).

#include "platform/bag/property_bag.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace quorvane {

class FormData {
public:
    bool Contains(const QString& control) const;
    QStringList Controls() const;  // in order
    // nullptr when the host has no data for that instance (a new instance).
    const PropertyBag* Find(const QString& control) const;
    // The bag of `control`, made empty when absent.
    PropertyBag& Bag(const QString& control);
    void Remove(const QString& control);

    // Load replaces *this only when the whole document reads (every bag, every
    // entry, every picture); Save writes through a temporary file. Both throw
    // PersistError naming the file, the control and the key.
    void Load(const QString& path);
    void Save(const QString& path);
    QByteArray ToJsonBytes() const;
    static FormData FromJsonBytes(const QByteArray& bytes, const QString& file, const QString& baseDir);

    const QString& SourceFile() const { return sourceFile_; }

private:
    struct Entry {
        QString control;
        PropertyBag bag;
    };
    std::vector<Entry> entries_;
    QString sourceFile_;
};

}  // namespace quorvane
