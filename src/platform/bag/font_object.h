#pragma once
// A font as controls and their saved settings share it: face name, size in
// points, bold, italic, underline. Held through FontRef, so a control and
// the bag it was read from see one object; Changed() lets the control react
// when someone else (a font property, the bag's owner) edits it.

#include <QFont>
#include <QObject>
#include <QString>

#include <memory>

namespace quorvane {

class FontObject;
using FontRef = std::shared_ptr<FontObject>;

class FontObject : public QObject {
    Q_OBJECT
public:
    FontObject() = default;
    FontObject(const QString& name, double points, bool bold = false, bool italic = false, bool underline = false);

    static FontRef Make(const QString& name, double points, bool bold = false, bool italic = false,
                        bool underline = false);
    // Family, point size (pixel-sized fonts are converted at 96 dpi), weight
    // >= DemiBold as bold, italic, underline.
    static FontRef FromQFont(const QFont& font);
    // A new, independent object with the same values.
    FontRef Clone() const;

    QString Name() const { return name_; }
    double Size() const { return points_; }
    bool Bold() const { return bold_; }
    bool Italic() const { return italic_; }
    bool Underline() const { return underline_; }

    // Each setter emits Changed() once when the value differs.
    void SetName(const QString& value);
    void SetSize(double value);
    void SetBold(bool value);
    void SetItalic(bool value);
    void SetUnderline(bool value);
    // Takes all five values from `other`; one Changed() when any differs.
    void Assign(const FontObject& other);

    // The QFont to draw with: the face name mapped to an installed face by
    // the surface's table (MapFontFamily).
    QFont ToQFont() const;

    // Same five values (sizes compared exactly).
    bool SameAs(const FontObject& other) const;

signals:
    void Changed();

private:
    QString name_ = QStringLiteral("MS Sans Serif");
    double points_ = 8.25;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
};

}  // namespace quorvane
