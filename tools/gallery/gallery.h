#pragma once
// The gallery's parts: each control registers one section (a titled grid of
// rendered looks); the program stacks the sections into one picture.

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace quorvane::gallery {

// One look of a control, rendered, with its column in the grid.
struct Cell {
    QImage image;
};

// Rows of cells with a label per row and per column.
struct Grid {
    QStringList columnLabels;
    QStringList rowLabels;
    std::vector<std::vector<Cell>> rows;
};

struct Section {
    QString title;
    int order = 0;  // sections are stacked by this, then by title
    std::function<Grid()> render;
};

// For a static registrar in a section's file.
bool Register(Section section);
std::vector<Section> Sections();

// Renders the section's grid with its title and labels.
QImage RenderSection(const Section& section, const Grid& grid);
// All sections under each other, on a white background.
QImage RenderGallery();

// Switches the application's style for one section's renders and restores it.
class StyleScope {
public:
    explicit StyleScope(const QString& name);
    ~StyleScope();
    StyleScope(const StyleScope&) = delete;
    StyleScope& operator=(const StyleScope&) = delete;

private:
    QString previous_;
};

}  // namespace quorvane::gallery
