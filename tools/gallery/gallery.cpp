/*
 * Keeps the sections that each file registers at static initialization and sorts them by order,
 * then title. RenderGallery calls each section's render function, lays the resulting grid out
 * under its title, column labels and row labels, and stacks all sections into one white image.
 * StyleScope swaps the application's style for the lifetime of one object.
 */
#include "gallery.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>

namespace quorvane::gallery {

namespace {

// A function-local static exists from its first use, so Register calls from other files' static
// initializers find it, whatever order those files are initialized in.
std::vector<Section>& Registry()
{
    static std::vector<Section> sections;
    return sections;
}

constexpr int kPad = 10;

QFont LabelFont(bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(bold ? 15 : 12);
    f.setBold(bold);
    return f;
}

}  // namespace

bool Register(Section section)
{
    Registry().push_back(std::move(section));
    return true;
}

std::vector<Section> Sections()
{
    std::vector<Section> sorted = Registry();
    // stable_sort works on a copy: sections with equal order and title keep their registration
    // order, and the registry itself stays unsorted.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Section& a, const Section& b) {
        return a.order != b.order ? a.order < b.order : a.title < b.title;
    });
    return sorted;
}

QImage RenderSection(const Section& section, const Grid& grid)
{
    const QFontMetrics title(LabelFont(true));
    const QFontMetrics label(LabelFont(false));

    int rowLabelWidth = 0;
    for (const QString& s : grid.rowLabels) {
        rowLabelWidth = std::max(rowLabelWidth, label.horizontalAdvance(s));
    }
    // All cells share one width and one height, the largest among the images (and, for width, the
    // widest column label), so the columns line up.
    int cellW = 0, cellH = 0;
    size_t columns = grid.columnLabels.size();
    for (const auto& row : grid.rows) {
        columns = std::max(columns, row.size());
        for (const Cell& c : row) {
            cellW = std::max(cellW, c.image.width());
            cellH = std::max(cellH, c.image.height());
        }
    }
    for (const QString& s : grid.columnLabels) {
        cellW = std::max(cellW, label.horizontalAdvance(s));
    }

    const int left = kPad + rowLabelWidth + kPad;
    const int top = kPad + title.height() + kPad + label.height() + 4;
    // Each column takes cellW plus kPad. For five 96-wide columns and 80-wide row labels, left is
    // 100 and width is 100 + 5 * 106 = 630, widened below if the title needs more.
    const int width = left + static_cast<int>(columns) * (cellW + kPad);
    const int height = top + static_cast<int>(grid.rows.size()) * (cellH + kPad);
    QImage out(std::max(width, kPad + title.horizontalAdvance(section.title) + kPad), height, QImage::Format_RGB32);
    out.fill(Qt::white);

    QPainter p(&out);
    p.setPen(Qt::black);
    p.setFont(LabelFont(true));
    p.drawText(kPad, kPad + title.ascent(), section.title);
    p.setFont(LabelFont(false));
    for (int c = 0; c < grid.columnLabels.size(); ++c) {
        p.drawText(left + c * (cellW + kPad), top - 4 - label.descent(), grid.columnLabels[c]);
    }
    for (size_t r = 0; r < grid.rows.size(); ++r) {
        const int y = top + static_cast<int>(r) * (cellH + kPad);
        // Rows past the end of rowLabels are drawn without a label.
        if (r < static_cast<size_t>(grid.rowLabels.size())) {
            p.drawText(kPad, y + label.ascent(), grid.rowLabels[static_cast<int>(r)]);
        }
        for (size_t c = 0; c < grid.rows[r].size(); ++c) {
            p.drawImage(left + static_cast<int>(c) * (cellW + kPad), y, grid.rows[r][c].image);
        }
    }
    return out;
}

QImage RenderGallery()
{
    std::vector<QImage> parts;
    int width = 0, height = 0;
    for (const Section& s : Sections()) {
        parts.push_back(RenderSection(s, s.render()));
        width = std::max(width, parts.back().width());
        height += parts.back().height();
    }
    // With no sections both sizes stay 0, so the image is kept at least 1 x 1.
    QImage out(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    int y = 0;
    for (const QImage& part : parts) {
        p.drawImage(0, y, part);
        y += part.height();
    }
    return out;
}

StyleScope::StyleScope(const QString& name) : previous_(QApplication::style()->name())
{
    QApplication::setStyle(QStyleFactory::create(name));
}

StyleScope::~StyleScope()
{
    // The previous style is created again from its saved name, as a new style object.
    QApplication::setStyle(QStyleFactory::create(previous_));
}

}  // namespace quorvane::gallery
