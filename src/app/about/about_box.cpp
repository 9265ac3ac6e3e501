/*
 * Builds the About dialog from facts gathered once, at construction: a bold version heading, a
 * one-line description, the data sets and the database line under a Data heading, then the
 * credits. Every label goes through Line, so text from the database or a path shows literally and
 * can be selected with the mouse. The credits sit in a read-only, unwrapped text box sized to show
 * them whole. The Close button is wired to reject, so it ends the dialog the same way Escape does.
 */
#include "app/about/about_box.h"

#include "app/about/about_facts.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace quorvane {

namespace {

// Plain text: what meta and paths hold is never read as markup.
QLabel* Line(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// A Line whose own font is made bold, so the heading keeps the inherited family and size.
QLabel* Heading(QWidget* parent, const QString& text)
{
    QLabel* label = Line(parent, text);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

}  // namespace

AboutBox::AboutBox(const std::string& databasePath, QWidget* parent) : QDialog(parent)
{
    // ReadAboutFacts does not throw, so a database that cannot be read still yields a box, with
    // the reason in facts.database.
    const AboutFacts facts = ReadAboutFacts(databasePath);
    setWindowTitle(QStringLiteral("About Quorvane"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Heading(this, facts.version));
    layout->addWidget(Line(this,
                           QStringLiteral("A network utility: IP configuration, address locator, trace, ping "
                                          "and a world map.")));
    layout->addSpacing(8);
    layout->addWidget(Heading(this, QStringLiteral("Data")));
    for (const QString& set : facts.dataSets)
        layout->addWidget(Line(this, set));
    layout->addWidget(Line(this, facts.database));
    layout->addSpacing(8);
    layout->addWidget(Heading(this, QStringLiteral("Credits")));
    auto* attribution = new QPlainTextEdit(facts.attribution, this);
    attribution->setReadOnly(true);
    attribution->setAccessibleName(QStringLiteral("Credits"));
    attribution->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tall enough for the whole credit without scrolling, in the box's own font.
    const int lines = static_cast<int>(facts.attribution.count(QLatin1Char('\n'))) + 2;
    attribution->setMinimumHeight(attribution->fontMetrics().lineSpacing() * lines);
    // About 72 average characters wide, since with NoWrap long credit lines would otherwise need a
    // horizontal scroll bar.
    attribution->setMinimumWidth(attribution->fontMetrics().horizontalAdvance(QString(72, QLatin1Char('n'))));
    layout->addWidget(attribution);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

}  // namespace quorvane
