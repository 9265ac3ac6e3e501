/*
 * Builds the 16 x 16 button and link pictures from character rows painted through one shared
 * colour map. FromRows paints a whole picture at the origin. The magnifiers paint their lens rows
 * first and then the shared handle rows from row 10. The globe-and-sheet picture paints two
 * smaller grids at offsets. Every colour in the map is opaque and differs from the button mask
 * colour, so each pixel is either opaque ink or left transparent.
 */
#include "generators/pictures/small_pictures.h"

#include "generators/pictures/palette.h"
#include "generators/pictures/pixels.h"

namespace quorvane::pictures {
namespace {

const std::map<char, QRgb>& Ink()
{
    // clang-format off
    static const std::map<char, QRgb> ink = {
        {'K', 0xFF2B3036},  // outline
        {'W', kWhite},
        {'L', 0xFFDDE1E5},  // paper shade
        {'G', 0xFF8C939B},  // paper edge
        {'D', kGreyMid},  // links, text lines
        {'B', 0xFF2F74C8},  // blue
        {'b', 0xFF9CCBF2},  // light blue, glass
        {'N', 0xFF1F4F8F},  // dark blue
        {'E', 0xFF43A84F},  // green
        {'e', 0xFF237A33},  // dark green
        {'O', kOrange},
        {'o', kOrangeDark},
        {'R', 0xFFD8443A},  // red
    };
    // clang-format on
    return ink;
}

QImage FromRows(const PixelRows& rows)
{
    QImage img = ClearImage(kSmallPictureSize, kSmallPictureSize);
    PaintPixelRows(img, 0, 0, rows, Ink());
    return img;
}

// Painted from row 10, these six rows fill rows 10 to 15. The first row's K run also draws the
// lens's bottom edge.
const PixelRows kMagnifierHandle = {
    "....KKKKKooK....", ".........KOoK...", "..........KOoK..",
    "...........KOoK.", "............KOoK", ".............KKK",
};

}  // namespace

QImage GlobeAndSheetPicture()
{
    QImage img = ClearImage(kSmallPictureSize, kSmallPictureSize);
    // The sheet starts at column 5, so its widest 10-character rows reach column 14. Its first
    // three rows are shorter, which leaves the folded corner at the top right transparent.
    PaintPixelRows(img, 5, 0,
                   {
                       "GGGGGGG",
                       "GWWWWWGG",
                       "GWWWWWGLG",
                       "GWWWWWGGGG",
                       "GWDDDDDDWG",
                       "GWWWWWWWWG",
                       "GWDDDDDDWG",
                       "GWWWWWWWWG",
                       "GWDDDDDDWG",
                       "GWWWWWWWWG",
                       "GWDDDDDDWG",
                       "GWWWWWWWWG",
                       "GWDDDDWWWG",
                       "GWWWWWWWWG",
                       "GGGGGGGGGG",
                   },
                   Ink());
    // The globe stands in front, so it is painted last.
    PaintPixelRows(img, 0, 5,
                   {
                       "...KKKKK",
                       ".KKbBEEBKK",
                       ".KbEEEEBBK",
                       "KBBEEEBBBBK",
                       "KBBBEEBBEEK",
                       "KBBBBEBEEEK",
                       "KEBBBBBEEBK",
                       "KEEBBBBBEBK",
                       ".KEEBBBBBK",
                       ".KKBBBBBKK",
                       "...KKKKK",
                   },
                   Ink());
    return img;
}

QImage MagnifierPicture()
{
    QImage img = FromRows({
        "................",
        "....KKKK........",
        "..KKbbbbKK......",
        "..KbWWbbbK......",
        ".KbWbbbbbbK.....",
        ".KbWbbbbbbK.....",
        ".KbbbbbbbbK.....",
        ".KbbbbbbbbK.....",
        "..KbbbbbbK......",
        "..KKbbbbKKK.....",
    });
    PaintPixelRows(img, 0, 10, kMagnifierHandle, Ink());
    return img;
}

QImage MagnifierPlusPicture()
{
    // The lens matches MagnifierPicture, but a dark green plus replaces the white highlight.
    QImage img = FromRows({
        "................",
        "....KKKK........",
        "..KKbbbbKK......",
        "..KbbeebbK......",
        ".KbbbeebbbK.....",
        ".KbeeeeeebK.....",
        ".KbeeeeeebK.....",
        ".KbbbeebbbK.....",
        "..KbbeebbK......",
        "..KKbbbbKKK.....",
    });
    PaintPixelRows(img, 0, 10, kMagnifierHandle, Ink());
    return img;
}

QImage ArrowsApartPicture()
{
    // Two mirrored arrowheads, pointing away from each other across a gap at columns 7 and 8, with
    // dark green outlines and green fills.
    return FromRows({
        "................",
        "................",
        ".....ee..ee.....",
        "....eEe..eEe....",
        "...eEEe..eEEe...",
        "..eEEEe..eEEEe..",
        ".eEEEEe..eEEEEe.",
        "eEEEEEe..eEEEEEe",
        ".eEEEEe..eEEEEe.",
        "..eEEEe..eEEEe..",
        "...eEEe..eEEe...",
        "....eEe..eEe....",
        ".....ee..ee.....",
        "................",
    });
}

QImage NetworkNodesPicture()
{
    // Four boxes sit at the corners. D lines join them: two horizontal links, two vertical ones at
    // columns 2 and 13, and a diagonal that leaves the top-left box and steps one column per row.
    return FromRows({
        "KKKKK......KKKKK",
        "KbbBK......KbbBK",
        "KbBBKDDDDDDKbBBK",
        "KBBBK......KBBBK",
        "KKKKK......KKKKK",
        "..D..D.......D..",
        "..D...D......D..",
        "..D....D.....D..",
        "..D.....D....D..",
        "..D......D...D..",
        "..D.......D..D..",
        "KKKKK......KKKKK",
        "KbbBK......KOOoK",
        "KbBBKDDDDDDKOooK",
        "KBBBK......KoooK",
        "KKKKK......KKKKK",
    });
}

QImage TreeBoxesPicture()
{
    // A D trunk at column 3 runs down from the orange box and branches right on rows 7 and 13 to
    // the green and blue boxes.
    return FromRows({
        ".KKKKKK.........",
        ".KOOOOK.........",
        ".KOOOOK.........",
        ".KooooK.........",
        ".KKKKKK.........",
        "...D......KKKKKK",
        "...D......KEEEEK",
        "...DDDDDDDKEEEEK",
        "...D......KeeeeK",
        "...D......KKKKKK",
        "...D............",
        "...D......KKKKKK",
        "...D......KBBBBK",
        "...DDDDDDDKBBBBK",
        "..........KNNNNK",
        "..........KKKKKK",
    });
}

}  // namespace quorvane::pictures
