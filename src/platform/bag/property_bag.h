#pragma once
// A control's saved settings: named, typed values. Names match without regard
// to letter case (design data holds them in lower case); the spelling of the
// first write or of the file is kept. Entries keep their insertion order.
//
// Reading: ReadX(key, default) gives the default when the key is absent.
// Numeric kinds (16/32-bit, boolean, colour) convert into one another; any
// other kind, or a 32-bit value read as 16-bit that does not fit, throws
// PersistError naming the bag's file and the key. A stored "no picture"
// reads as a null PictureRef, not as the default.
// Font and picture reads hand out the stored object itself (shared).
//
// Writing: WriteX(key, value) always stores; WriteX(key, value, default)
// stores only when value differs from default and otherwise removes the key,
// so a saved bag leaves out what equals its default. WritePicture with a null
// picture stores nothing (and removes the key); an empty picture object is
// stored as one.
//
// A control that must not be left half-loaded reads everything into locals
// first and applies them once all reads succeeded.

#include "platform/bag/property_value.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <vector>

namespace quorvane {

class PropertyBag {
public:
    PropertyBag() = default;

    bool Contains(const QString& key) const;
    bool IsEmpty() const { return entries_.empty(); }
    int Count() const { return static_cast<int>(entries_.size()); }
    QStringList Keys() const;  // stored spellings, in order
    // The entry as stored; nullptr when absent.
    const PropertyValue* Find(const QString& key) const;
    void Set(const QString& key, const PropertyValue& value);
    void Remove(const QString& key);
    void Clear() { entries_.clear(); }

    int16_t ReadInt16(const QString& key, int16_t def) const;
    int32_t ReadInt32(const QString& key, int32_t def) const;
    bool ReadBool(const QString& key, bool def) const;
    QString ReadText(const QString& key, const QString& def) const;
    ColorValue ReadColor(const QString& key, ColorValue def) const;
    FontRef ReadFont(const QString& key, const FontRef& def) const;
    PictureRef ReadPicture(const QString& key, const PictureRef& def) const;

    void WriteInt16(const QString& key, int16_t v);
    void WriteInt16(const QString& key, int16_t v, int16_t def);
    void WriteInt32(const QString& key, int32_t v);
    void WriteInt32(const QString& key, int32_t v, int32_t def);
    void WriteBool(const QString& key, bool v);
    void WriteBool(const QString& key, bool v, bool def);
    void WriteText(const QString& key, const QString& v);
    void WriteText(const QString& key, const QString& v, const QString& def);
    void WriteColor(const QString& key, ColorValue v);
    void WriteColor(const QString& key, ColorValue v, ColorValue def);
    void WriteFont(const QString& key, const FontRef& v);  // null font stores nothing
    void WriteFont(const QString& key, const FontRef& v, const FontRef& def);
    void WritePicture(const QString& key, const PictureRef& v);
    void WritePicture(const QString& key, const PictureRef& v, const PictureRef& def);

    // The host's extent of the instance, HIMETRIC, under "_extentx"/"_extenty"
    // as 32-bit values; 0 when absent. Controls never read these.
    int32_t ExtentX() const;
    int32_t ExtentY() const;
    void SetExtent(int32_t x, int32_t y);
    void SetExtentPixels(int width, int height);

    // The file this bag came from or was last saved to; named in errors.
    const QString& SourceFile() const { return sourceFile_; }
    void SetSourceFile(const QString& path) { sourceFile_ = path; }

    // JSON form: an object of key -> tagged value. `baseDir` resolves picture
    // entries given as {"file": relative path}. FromJson throws PersistError
    // (naming `file`, `control` and the key) and returns only a complete bag.
    QJsonObject ToJson() const;
    static PropertyBag FromJson(const QJsonObject& json, const QString& file, const QString& baseDir,
                                const QString& control = QString());

    // One bag per file. Load replaces *this only when the whole file reads;
    // Save writes through a temporary file, so a failure leaves the old file.
    // Both throw PersistError.
    void Load(const QString& path);
    void Save(const QString& path);

private:
    struct Entry {
        QString key;
        PropertyValue value;
    };
    Entry* FindEntry(const QString& key);
    const Entry* FindEntry(const QString& key) const;
    [[noreturn]] void WrongKind(const QString& key, const PropertyValue& v, const char* wanted) const;

    std::vector<Entry> entries_;
    QString sourceFile_;
};

// The keys of the host's extent entries.
inline const QString kExtentXKey = QStringLiteral("_extentx");
inline const QString kExtentYKey = QStringLiteral("_extenty");

}  // namespace quorvane
