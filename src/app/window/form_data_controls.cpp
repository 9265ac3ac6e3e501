/*
 * Builds the main window's frames and buttons from a JSON form-data document. ReadFormData parses
 * the file, or the compiled-in resource through Form1Data, into a FormData of named property bags.
 * LoadGroupBox and LoadStyleButton look up a bag by control name and make the control. They set
 * its size from the bag's extent at the caller's pixel position, then hand the bag to the
 * control's own loader. An unreadable file or a missing bag throws PersistError naming the file.
 */
#include "app/window/form_data_controls.h"

#include "controls/button/style_button.h"
#include "controls/group_frame/group_box.h"
#include "platform/bag/persist_error.h"
#include "platform/bag/picture.h"
#include "platform/widget/widget_site.h"

#include <QFile>

namespace quorvane {

namespace {

const PropertyBag& BagOf(const FormData& data, const QString& name)
{
    // The key in the error is left empty, since the whole bag is missing rather than one setting.
    const PropertyBag* bag = data.Find(name);
    if (!bag)
        throw PersistError(data.SourceFile(), QString(), QStringLiteral("has no settings for this control"), name);
    return *bag;
}

void Place(QWidget* control, const PropertyBag& bag, QPoint topLeft)
{
    // The extents are in himetric and are converted here, while `topLeft` is already in pixels.
    control->setGeometry(topLeft.x(), topLeft.y(), HimetricToPixels(bag.ExtentX()), HimetricToPixels(bag.ExtentY()));
}

}  // namespace

FormData ReadFormData(const QString& path, const QString& pictureDir)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PersistError(path, QString(), QStringLiteral("cannot be read: ") + file.errorString());
    // The file's path goes along, so that parse errors can name it.
    return FormData::FromJsonBytes(file.readAll(), path, pictureDir);
}

FormData Form1Data()
{
    return ReadFormData(QString::fromLatin1(kForm1DataResource));
}

GroupBox* LoadGroupBox(const FormData& data, const QString& name, QWidget* parent, QPoint topLeft)
{
    const PropertyBag& bag = BagOf(data, name);
    // The frame needs its site when it is made; the site its frame.
    auto* site = new WidgetSite(nullptr, name, FontObject::FromQFont(parent->window()->font()));
    auto* frame = new GroupBox(site, parent);
    site->Attach(frame);
    Place(frame, bag, topLeft);
    // The frame is placed before its properties are read, and Refresh redraws it with the settings
    // it has read.
    frame->ReadProperties(bag);
    frame->Refresh();
    return frame;
}

StyleButton* LoadStyleButton(const FormData& data, const QString& name, QWidget* parent, QPoint topLeft)
{
    const PropertyBag& bag = BagOf(data, name);
    auto* button = new StyleButton(parent);
    button->SetSite(new WidgetSite(button, name));
    Place(button, bag, topLeft);
    button->Load(bag);
    // Buttons are in the keyboard order; a button that leaves its policy open gets the usual one.
    if (button->focusPolicy() == Qt::NoFocus)
        button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

}  // namespace quorvane
