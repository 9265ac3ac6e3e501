// Every look in every state it distinguishes, pixel by pixel, under a fixed
// system palette. The looks draw on an offscreen surface through a stand-in
// for the button's own steps (caption, picture, backdrop), which logs them:
// these rows pin the edges, corners, gradients and focus marks; the caption
// and picture pixels are pinned through the real button in
// look_pixels_test.cpp. Expected colours are worked out by hand from the
// palette below.
#include "controls/button/paint/looks/looks.h"

#include "controls/button/paint/color_scheme.h"
#include "controls/button/paint/looks/gradient.h"
#include "controls/button/paint/shape.h"
#include "tests/support/look_palette.h"

#include <QStringList>

#include <vector>

#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::looktest;

namespace {

// Implements the look's steps by appending one text entry per call to log, so a row can check
// which steps ran and in what order. Caption and Picture record the integer value of their
// argument, CopyBackdrop records a fixed word, PlainCaption records its colour, and
// DisplayAsDefault only answers from isDefault without logging anything.
class LoggingSteps : public LookSteps {
public:
    // The answer DisplayAsDefault gives while the look paints. It is set from the row's kDefault
    // bit before painting and never logged, so its effect shows only in pixels, such as the dark
    // default outline in the DoubleBevel rows.
    bool isDefault = false;
    // Entries are kept in call order and later joined with "; " into the single string a row
    // expects, for example "backdrop; caption 0; picture 0".
    QStringList log;
    // Logs the numeric CaptionState the look chose. The rows expect 0 when up, 1 when up and
    // hovering, 2 when down, and 3 to 7 for the looks' other caption states.
    void Caption(CaptionState k) override { log << QStringLiteral("caption %1").arg(static_cast<int32_t>(k)); }
    // Logs the numeric PictureMode. The rows expect 0 for LookBranch::Up, 1 for Down and 2 for
    // Disabled, whatever the look.
    void Picture(PictureMode m) override { log << QStringLiteral("picture %1").arg(static_cast<int>(m)); }
    bool DisplayAsDefault() override { return isDefault; }
    // Logged under its own word so the Transparent rows can check that the backdrop is copied
    // before the caption and picture steps.
    void CopyBackdrop() override { log << QStringLiteral("backdrop"); }
    // The colour is written as six base-16 digits padded with '0', so 0x302010 logs as "plain
    // caption 302010", and a colour below 0x100000 keeps its leading zeros.
    void PlainCaption(ColorValue c) override { log << QStringLiteral("plain caption %1").arg(c, 6, 16, QChar('0')); }
};

// Bits OR-ed together in a row's flags, each one independent, so kFocus | kDefault is 6. kHover
// and kFocus set the button state, kDefault goes to LoggingSteps, kNoFocusRect clears
// showFocusRect and kCustom selects the custom colour scheme.
enum Flags : unsigned { kHover = 1, kFocus = 2, kDefault = 4, kNoFocusRect = 8, kCustom = 16 };

// One parameterised case: a button type, the branch to paint, the state flags, the height, the
// expected step log and a list of named pixels to probe.
struct LookRow {
    const char* name;
    // A raw integer cast to ButtonType inside the test, so rows can also cover values with no
    // named look, such as 0 and 15, which paint only the picture.
    int type;
    // The branch handed to LookPainter. It decides the logged picture mode, while the caption
    // state is chosen by the look itself.
    LookBranch phase;
    // Any combination of the Flags bits; 0 means not hovering, not focused, not default and with
    // the focus rectangle enabled.
    unsigned flags;
    int height;  // width is always 120
    // Compared as a whole with the joined log, so both a missing step and an extra one fail the
    // row.
    const char* steps;
    // Only these pixels are checked; the rest of the surface is not. An empty list, as in
    // "Transparent down", checks only the steps.
    std::vector<Px> pixels;
};

// The width of every surface, so x = 119 is each button's right edge and x = 60 a point midway
// along the top and bottom edges.
constexpr int kW = 120;
// A focus dot over plain face shows as the face with every channel inverted by XOR with white. The
// ShadedPanel rows apply the same XOR to their gradient row colour, for example 0xDAE2EA ^
// 0xFFFFFF.
constexpr ColorValue kFocusOnFace = kFace ^ 0xFFFFFFu;
// RoundedGradient's fixed colours.
constexpr ColorValue kBlueOutline = 0x733C00, kBlueCorner = 0x7B4D10;

// clang-format off
const LookRow kRows[] = {
    // --- OutlinedBevel: bevel one pixel in, dark outline on the border.
    {"OutlinedBevel up focused", 1, LookBranch::Up, kFocus, 25, "caption 0; picture 0",
     {{"dark outline", 0, 0, kDarkShadow},
      {"dark outline bottom-right", 119, 24, kDarkShadow},
      {"outer light left", 1, 12, kHighlight},
      {"outer light top", 60, 1, kHighlight},
      {"outer dark right", 118, 12, kShadow},
      {"outer dark bottom", 60, 23, kShadow},
      {"outer dark takes top-right", 118, 1, kShadow},
      {"outer dark takes bottom-left", 1, 23, kShadow},
      {"inner light left", 2, 12, kHighlight},
      {"inner light top", 60, 2, kHighlight},
      {"inner dark right", 117, 12, kShadow},
      {"inner dark bottom", 60, 22, kShadow},
      {"focus dot (x+y even)", 4, 4, kFocusOnFace},
      {"focus gap (x+y odd)", 5, 4, kFace},
      {"focus dot bottom-right", 114, 20, kFocusOnFace},
      {"face", 60, 12, kFace}}},
    {"OutlinedBevel down", 1, LookBranch::Down, 0, 25, "caption 2; picture 1",
     {{"dark outline", 0, 12, kDarkShadow},
      {"outer dark left", 1, 12, kShadow},
      {"outer light right", 118, 12, kHighlight},
      {"inner dark left", 2, 12, kShadow},
      {"inner light right", 117, 12, kHighlight},
      {"no focus", 4, 4, kFace}}},
    {"OutlinedBevel disabled with focus", 1, LookBranch::Disabled, kFocus, 25, "caption 3; picture 2",
     {{"outer light left", 1, 12, kHighlight},
      {"outer dark right", 118, 12, kShadow},
      {"no focus mark", 4, 4, kFace}}},

    // --- DoubleBevel
    {"DoubleBevel up focused, not default", 2, LookBranch::Up, kFocus, 25, "caption 0; picture 0",
     {{"outer light top-left", 0, 0, kHighlight},
      {"outer light left", 0, 12, kHighlight},
      {"outer light top", 60, 0, kHighlight},
      {"outer dark takes top-right", 119, 0, kDarkShadow},
      {"outer dark takes bottom-left", 0, 24, kDarkShadow},
      {"outer dark right", 119, 12, kDarkShadow},
      {"outer dark bottom", 60, 24, kDarkShadow},
      {"inner light left", 1, 12, kLight},
      {"inner light top", 60, 1, kLight},
      {"inner dark right", 118, 12, kShadow},
      {"inner dark bottom", 60, 23, kShadow},
      {"no focus mark", 4, 4, kFace}}},
    {"DoubleBevel up as default", 2, LookBranch::Up, kFocus | kDefault, 25, "caption 0; picture 0",
     {{"default outline", 0, 0, kDarkShadow},
      {"default outline right", 119, 12, kDarkShadow},
      {"outer light left", 1, 12, kHighlight},
      {"outer dark right", 118, 12, kDarkShadow},
      {"inner light left", 2, 12, kLight},
      {"inner dark right", 117, 12, kShadow},
      {"inner dark bottom", 60, 22, kShadow},
      {"focus dot", 4, 4, kFocusOnFace},
      {"focus gap", 5, 4, kFace}}},
    {"DoubleBevel up default without focus rectangle", 2, LookBranch::Up, kDefault | kNoFocusRect, 25, "caption 0; picture 0",
     {{"no dark outline", 0, 12, kHighlight},
      {"outer dark right", 119, 12, kDarkShadow}}},
    {"DoubleBevel down", 2, LookBranch::Down, 0, 25, "caption 2; picture 1",
     {{"outer dark left", 0, 12, kDarkShadow},
      {"outer light right", 119, 12, kHighlight},
      {"outer light takes top-right", 119, 0, kHighlight},
      {"outer light takes bottom-left", 0, 24, kHighlight},
      {"inner dark left", 1, 12, kShadow},
      {"inner light right", 118, 12, kLight}}},
    {"DoubleBevel down as default", 2, LookBranch::Down, kFocus | kDefault, 25, "caption 2; picture 1",
     {{"default outline", 0, 0, kDarkShadow},
      {"flat shadow", 1, 1, kShadow},
      {"flat shadow right", 118, 12, kShadow},
      {"face inside", 2, 2, kFace},
      {"focus dot", 4, 4, kFocusOnFace}}},
    {"DoubleBevel disabled", 2, LookBranch::Disabled, 0, 25, "caption 3; picture 2",
     {{"outer light left", 0, 12, kHighlight},
      {"outer dark right", 119, 12, kDarkShadow},
      {"inner light left", 1, 12, kLight},
      {"inner dark right", 118, 12, kShadow}}},

    // --- ThinBevel: P = S(light, 8) = 0xD8E0E8, both pairs alike.
    {"ThinBevel up focused", 6, LookBranch::Up, kFocus, 25, "caption 0; picture 0",
     {{"outer light left", 0, 12, 0xD8E0E8},
      {"inner light left", 1, 12, 0xD8E0E8},
      {"outer light top", 60, 0, 0xD8E0E8},
      {"outer dark right", 119, 12, kShadow},
      {"inner dark right", 118, 12, kShadow},
      {"outer dark takes top-right", 119, 0, kShadow},
      {"outer dark bottom", 60, 24, kShadow},
      {"focus dot", 4, 4, kFocusOnFace}}},
    {"ThinBevel down", 6, LookBranch::Down, 0, 25, "caption 2; picture 1",
     {{"outer dark left", 0, 12, kShadow},
      {"outer light right", 119, 12, 0xD8E0E8},
      {"outer light takes bottom-left", 0, 24, 0xD8E0E8}}},
    {"ThinBevel disabled", 6, LookBranch::Disabled, 0, 25, "caption 4; picture 2",
     {{"outer light left", 0, 12, 0xD8E0E8},
      {"outer dark right", 119, 12, kShadow}}},

    // --- FlatRaised, HotRaised, HotBevel
    {"FlatRaised up focused", 7, LookBranch::Up, kFocus, 25, "caption 0; picture 0",
     {{"outer light left", 0, 12, kHighlight},
      {"outer dark right", 119, 12, kShadow},
      {"no inner pair", 1, 12, kFace},
      {"focus dot", 4, 4, kFace},
      {"focus dot", 3, 3, kFocusOnFace}}},
    {"FlatRaised disabled", 7, LookBranch::Disabled, 0, 25, "caption 3; picture 2",
     {{"outer light left", 0, 12, kHighlight},
      {"outer dark right", 119, 12, kShadow}}},
    {"HotRaised up", 8, LookBranch::Up, 0, 25, "caption 0; picture 0",
     {{"no edge left", 0, 12, kFace},
      {"no edge right", 119, 12, kFace}}},
    {"HotRaised up hovering", 8, LookBranch::Up, kHover, 25, "caption 1; picture 0",
     {{"outer light left", 0, 12, kHighlight},
      {"outer dark right", 119, 12, kShadow}}},
    {"HotRaised down", 8, LookBranch::Down, 0, 25, "caption 2; picture 1",
     {{"outer dark left", 0, 12, kShadow},
      {"outer light right", 119, 12, kHighlight}}},
    {"HotRaised disabled", 8, LookBranch::Disabled, kHover, 25, "caption 3; picture 2", {{"flat", 0, 12, kFace}}},
    {"HotBevel up", 12, LookBranch::Up, 0, 25, "caption 0; picture 0", {{"flat", 0, 12, kFace}}},
    {"HotBevel up hovering", 12, LookBranch::Up, kHover, 25, "caption 1; picture 0",
     {{"outer light left", 0, 12, kHighlight},
      {"outer dark right", 119, 12, kDarkShadow},
      {"inner light left", 1, 12, kLight},
      {"inner dark right", 118, 12, kShadow}}},
    {"HotBevel down", 12, LookBranch::Down, 0, 25, "caption 2; picture 1",
     {{"outer dark left", 0, 12, kDarkShadow},
      {"outer light right", 119, 12, kHighlight},
      {"inner dark left", 1, 12, kShadow},
      {"inner light right", 118, 12, kLight}}},
    {"HotBevel disabled", 12, LookBranch::Disabled, 0, 25, "caption 3; picture 2", {{"flat", 0, 12, kFace}}},

    // --- HotHighlight: L(select, 128) = 0xBF9F8F.
    {"HotHighlight up", 9, LookBranch::Up, 0, 25, "caption 0; picture 0",
     {{"flat", 0, 0, kFace},
      {"face", 60, 12, kFace}}},
    {"HotHighlight up hovering", 9, LookBranch::Up, kHover, 25, "caption 1; picture 0",
     {{"selection outline", 0, 0, kSelect},
      {"selection outline", 119, 24, kSelect},
      {"pale fill", 1, 1, kSelectLight},
      {"pale fill", 60, 12, kSelectLight}}},
    {"HotHighlight down hovering", 9, LookBranch::Down, kHover, 25, "caption 2; picture 1",
     {{"selection outline", 0, 0, kSelect},
      {"pressed fill", 60, 12, 0xBF9F8F}}},
    {"HotHighlight down", 9, LookBranch::Down, 0, 25, "caption 2; picture 1",
     {{"selection outline", 0, 12, kSelect},
      {"face", 60, 12, kFace}}},
    {"HotHighlight disabled", 9, LookBranch::Disabled, kHover, 25, "caption 4; picture 2", {{"flat", 0, 0, kFace}}},

    // --- PlainFace and the unknown types paint nothing but the picture.
    {"PlainFace up", 10, LookBranch::Up, kFocus, 25, "picture 0", {{"flat", 0, 0, kFace}, {"no focus", 3, 3, kFace}}},
    {"PlainFace down", 10, LookBranch::Down, 0, 25, "picture 1", {{"flat", 0, 0, kFace}}},
    {"PlainFace disabled", 10, LookBranch::Disabled, 0, 25, "picture 2", {{"flat", 0, 0, kFace}}},
    {"type 0 up", 0, LookBranch::Up, 0, 25, "picture 0", {{"flat", 0, 0, kFace}}},
    {"type 15 down", 15, LookBranch::Down, 0, 25, "picture 1", {{"flat", 0, 0, kFace}}},

    // --- Transparent: the backdrop first.
    {"Transparent up focused", 11, LookBranch::Up, kFocus, 25, "backdrop; caption 0; picture 0",
     {{"focus dot", 3, 3, kFocusOnFace}}},
    {"Transparent down", 11, LookBranch::Down, 0, 25, "backdrop; caption 2; picture 1", {}},
    {"Transparent disabled", 11, LookBranch::Disabled, kFocus, 25, "backdrop; caption 3; picture 2",
     {{"no focus", 3, 3, kFace}}},

    // --- RoundedGradient, H = 25: row i is SB(bright, -i), bright = 0xC8E4F8.
    {"RoundedGradient up", 3, LookBranch::Up, 0, 25, "caption 0; picture 0",
     {{"outline top-left", 0, 0, kBlueOutline},
      {"outline bottom", 60, 24, kBlueOutline},
      {"outline right", 119, 12, kBlueOutline},
      {"corner top-left", 1, 1, kBlueCorner},
      {"corner bottom-left", 1, 23, kBlueCorner},
      {"corner top-right", 118, 1, kBlueCorner},
      {"corner bottom-right", 118, 23, kBlueCorner},
      {"bottom shadow", 60, 23, 0x96B4C8},
      {"inner bottom", 60, 22, 0xA7C4D8},
      {"right shadow", 118, 12, 0xA3C0D4},
      {"right shadow ends row 22", 118, 22, 0xA3C0D4},
      {"inner right", 117, 12, 0xAFCCE0},
      {"top light", 60, 1, 0xD8F4FF},
      {"inner top", 60, 2, 0xD2EEFF},
      {"left edge", 1, 12, 0xC3DFF3},
      {"left edge over inner bottom", 1, 22, 0xC3DFF3},
      {"inner left", 2, 12, 0xBEDAEE},
      {"first visible row 3", 100, 3, 0xC5E1F5},
      {"middle row 12", 100, 12, 0xBCD8EC},
      {"last visible row 21", 100, 21, 0xB3CFE3},
      {"no focus mark", 4, 4, 0xC4E0F4}}},
    {"RoundedGradient up, H = 50", 3, LookBranch::Up, 0, 50, "caption 0; picture 0",
     {{"row 3 (-1.5 to -2)", 100, 3, 0xC6E2F6},
      {"row 4 (-2)", 100, 4, 0xC6E2F6},
      {"row 25 (-12.5 to -12)", 100, 25, 0xBCD8EC},
      {"row 45 (-22.5 to -22)", 100, 45, 0xB2CEE2},
      {"row 46 (-23)", 100, 46, 0xB1CDE1},
      {"corner bottom-right", 118, 48, kBlueCorner}}},
    {"RoundedGradient up hovering and focused", 3, LookBranch::Up, kHover | kFocus, 25, "caption 1; picture 0",
     {{"orange frame left", 1, 12, 0x31B2FF},
      {"orange frame right", 118, 12, 0x31B2FF},
      {"orange frame bottom", 60, 22, 0x31B2FF},
      {"orange bottom", 60, 23, 0x0096E7},
      {"orange top", 60, 1, 0xCEF3FF},
      {"orange inner top", 60, 2, 0x8CDBFF},
      {"orange left", 2, 12, 0x6BCBFF},
      {"orange right", 117, 12, 0x6BCBFF},
      {"corner top-left", 1, 1, kBlueCorner},
      {"outline", 0, 12, kBlueOutline},
      {"middle row 12", 100, 12, 0xBCD8EC}}},
    {"RoundedGradient up focused", 3, LookBranch::Up, kFocus, 25, "caption 0; picture 0",
     {{"blue frame left", 1, 12, 0xE7AE8C},
      {"blue bottom", 60, 23, 0xEF826B},
      {"blue top", 60, 1, 0xFFE7CE},
      {"blue inner top", 60, 2, 0xF7D7BD},
      {"blue left", 2, 12, 0xF0D1B5},
      {"blue right", 117, 12, 0xF0D1B5},
      {"no dotted mark", 4, 4, 0xC4E0F4}}},
    {"RoundedGradient up as default", 3, LookBranch::Up, kDefault, 25, "caption 0; picture 0",
     {{"blue frame left", 1, 12, 0xE7AE8C},
      {"blue bottom", 60, 23, 0xEF826B}}},
    {"RoundedGradient up focused without focus rectangle", 3, LookBranch::Up, kFocus | kNoFocusRect, 25, "caption 0; picture 0",
     {{"bottom shadow", 60, 23, 0x96B4C8},
      {"left edge", 1, 12, 0xC3DFF3}}},
    // base = SB(bright, -32) = 0xA7C4D8; row H - i is SB(base, -i).
    {"RoundedGradient down", 3, LookBranch::Down, 0, 25, "caption 2; picture 1",
     {{"outline", 0, 0, kBlueOutline},
      {"corner bottom-right", 118, 23, kBlueCorner},
      {"bottom light", 60, 23, 0xB4D4E8},
      {"inner bottom", 60, 22, 0xAFCEE2},
      {"right light", 118, 12, 0xABC9DD},
      {"inner right", 117, 12, 0xC8E4F8},
      {"top shadow", 60, 1, 0x8CA4B8},
      {"inner top", 60, 2, 0x93ACC0},
      {"left shadow", 1, 12, 0x8CA4B8},
      {"inner left", 2, 12, 0x94AEC2},
      {"row 3 (darkest shown)", 100, 3, 0x94AEC2},
      {"row 12", 100, 12, 0x9CB7CB},
      {"row 21", 100, 21, 0xA4C0D4}}},
    {"RoundedGradient disabled", 3, LookBranch::Disabled, kHover | kFocus, 25, "caption 5; picture 2",
     {{"grey face", 60, 12, 0xAFCCE0},
      {"grey outline", 0, 0, 0x7190A4},
      {"grey outline", 119, 12, 0x7190A4},
      {"grey corner", 1, 1, 0x7D9CB0},
      {"grey corner", 118, 23, 0x7D9CB0},
      {"no border", 1, 12, 0xAFCCE0}}},

    // --- RoundedBevel: cut corners; pressed S(shadow, -16 / -32 / -64).
    {"RoundedBevel up", 4, LookBranch::Up, kFocus, 25, "caption 0; picture 0",
     {{"dark outline", 0, 0, kDarkShadow},
      {"top-left cut", 1, 1, kDarkShadow},
      {"bottom-left cut", 1, 23, kDarkShadow},
      {"top-right cut", 118, 1, kDarkShadow},
      {"bottom-right cut", 118, 23, kDarkShadow},
      {"corner diagonal start", 1, 2, kFace},
      {"light face", 60, 12, kLight},
      {"light face left column", 1, 12, kLight},
      {"top highlight", 60, 2, kHighlight},
      {"left highlight", 2, 12, kHighlight},
      {"highlight corner", 3, 3, kHighlight},
      {"right face", 117, 12, kFace},
      {"bottom face", 60, 22, kFace},
      {"face corner", 116, 21, kFace},
      {"right shadow", 118, 12, kShadow},
      {"bottom shadow", 60, 23, kShadow},
      {"shadow corner", 117, 22, kShadow},
      {"no focus mark", 4, 4, kLight}}},
    {"RoundedBevel pressed", 4, LookBranch::Down, 0, 25, "caption 2; picture 1",
     {{"dark outline", 0, 0, kDarkShadow},
      {"top-left cut", 1, 1, kDarkShadow},
      {"bottom-right cut", 118, 23, kDarkShadow},
      {"bottom-left cut", 1, 23, kDarkShadow},
      {"outer shadow left", 1, 12, 0x203040},
      {"outer shadow top", 60, 1, 0x203040},
      {"inner shadow left", 2, 12, 0x405060},
      {"inner shadow top", 60, 2, 0x405060},
      {"outer corner", 2, 2, 0x203040},
      {"inner corner", 3, 3, 0x405060},
      {"dark face", 60, 12, 0x506070},
      {"right shadow", 117, 12, kShadow},
      {"right shadow top", 117, 1, kShadow},
      {"bottom shadow", 60, 22, kShadow},
      {"shadow corner", 116, 21, kShadow},
      {"right face", 118, 12, 0x506070},
      {"bottom face", 60, 23, 0x506070},
      {"corner diagonal", 118, 22, 0x405060},
      {"corner diagonal", 117, 23, 0x405060},
      {"bottom-left dot", 2, 23, 0x405060},
      {"top-right dot", 118, 2, 0x405060}}},
    {"RoundedBevel disabled", 4, LookBranch::Disabled, 0, 25, "caption 3; picture 2",
     {{"light face", 60, 12, kLight},
      {"top highlight", 60, 2, kHighlight},
      {"right shadow", 118, 12, kShadow},
      {"top-left cut", 1, 1, kDarkShadow}}},

    // --- EtchedOutline: S(face, 12) = 0xACC0D4, S(shadow, -26) = 0x465666,
    // S(shadow, 26) = 0x7A8A9A, S(shadow, 16) = 0x708090.
    {"EtchedOutline up focused", 5, LookBranch::Up, kFocus, 25, "caption 0; picture 0",
     {{"outer shadow", 0, 0, 0x465666},
      {"outer shadow left", 0, 12, 0x465666},
      {"outer shadow right", 118, 12, 0x465666},
      {"outer shadow bottom", 60, 23, 0x465666},
      {"outer light", 1, 12, kHighlight},
      {"outer light top", 60, 1, kHighlight},
      {"outer light right", 119, 12, kHighlight},
      {"outer light bottom", 60, 24, kHighlight},
      {"bottom-left join", 1, 23, 0x7A8A9A},
      {"top-right join", 118, 1, 0x7A8A9A},
      {"cut corner left as face", 0, 24, kFace},
      {"cut corner right as face", 119, 0, kFace},
      {"lifted face", 60, 12, 0xACC0D4},
      {"focus box top-left", 48, 4, 0xCC9999},
      {"focus box bottom-right", 71, 18, 0xCC9999},
      {"inside the box", 49, 5, 0xACC0D4},
      {"no dotted mark", 4, 4, 0xACC0D4}}},
    {"EtchedOutline down focused", 5, LookBranch::Down, kFocus, 25, "plain caption 302010; picture 1",
     {{"outer shadow", 0, 0, 0x465666},
      {"outer shadow right", 118, 12, 0x465666},
      {"right light", 119, 12, kHighlight},
      {"bottom light", 60, 24, kHighlight},
      {"cut corner as face", 119, 0, kFace},
      {"sunken face", 60, 12, 0x708090},
      {"sunken face", 1, 1, 0x708090},
      {"focus box", 48, 4, 0xCC9999}}},
    {"EtchedOutline disabled focused", 5, LookBranch::Disabled, kFocus, 25, "caption 4; picture 2",
     {{"flat shadow", 0, 0, kShadow},
      {"flat shadow", 119, 24, kShadow},
      {"face", 60, 12, kFace},
      {"no focus box", 48, 4, kFace}}},

    // --- Oval: the ring lies inside the ellipse, two pixels wide.
    {"Oval up hovering", 13, LookBranch::Up, kHover | kFocus, 25, "caption 1; picture 0",
     {{"ring top", 60, 0, kShadow},
      {"ring top inner", 60, 1, kShadow},
      {"fill", 60, 2, kFace},
      {"ring left", 0, 12, kShadow},
      {"ring left inner", 1, 12, kShadow},
      {"fill", 2, 12, kFace},
      {"corner outside", 0, 0, kFace},
      {"no focus mark", 3, 3, kFace}}},
    {"Oval up", 13, LookBranch::Up, 0, 25, "caption 0; picture 0", {{"ring in face colour", 60, 0, kFace}}},
    {"Oval down", 13, LookBranch::Down, 0, 25, "caption 2; picture 1",
     {{"dark ring", 60, 0, kDarkShadow},
      {"dark ring", 1, 12, kDarkShadow},
      {"sunken fill", 60, 12, 0x8094A8},
      {"corner outside", 0, 0, kFace}}},
    {"Oval disabled", 13, LookBranch::Disabled, 0, 25, "caption 3; picture 2", {{"no ring", 60, 0, kFace}}},

    // --- ShadedPanel, H = 25: row i is S(highlight, round(-2.32 i)).
    {"ShadedPanel up focused", 14, LookBranch::Up, kFocus, 25, "caption 0; picture 0",
     {{"dark outline", 0, 0, 0x2E3E4E},
      {"dark outline", 119, 24, 0x2E3E4E},
      {"inner outline", 1, 1, 0x97ABBF},
      {"inner outline", 118, 23, 0x97ABBF},
      {"top strip", 60, 2, kHighlight},
      {"top strip", 60, 3, kHighlight},
      {"left strip", 2, 12, kHighlight},
      {"left strip", 3, 22, kHighlight},
      {"row 5 (-11.6 to -12)", 100, 5, 0xDCE4EC},
      {"row 12 (-27.8 to -28)", 100, 12, 0xCCD4DC},
      {"row 22 (-51)", 100, 22, 0xB5BDC5},
      {"focus dot on row 6", 6, 6, 0xDAE2EA ^ 0xFFFFFFu},
      {"focus gap on row 6", 7, 6, 0xDAE2EA}}},
    {"ShadedPanel up hovering", 14, LookBranch::Up, kHover, 25, "caption 1; picture 0",
     {{"light fill", 100, 12, kLight},
      {"dark outline", 0, 0, 0x2E3E4E},
      {"top strip", 60, 2, kHighlight}}},
    {"ShadedPanel up as default", 14, LookBranch::Up, kDefault, 25, "caption 0; picture 0",
     {{"row 12", 100, 12, 0xCCD4DC}}},
    {"ShadedPanel down", 14, LookBranch::Down, kFocus, 25, "caption 7; picture 1",
     {{"dark outline", 0, 0, 0x304050},
      {"dark outline", 119, 12, 0x304050},
      {"dim face", 60, 12, 0x97ABBF},
      {"dim face", 1, 12, 0x97ABBF},
      {"bottom light", 60, 23, kHighlight},
      {"right light", 118, 12, kHighlight},
      {"right light", 118, 23, kHighlight},
      {"focus dot", 6, 6, 0x97ABBF ^ 0xFFFFFFu}}},
    {"ShadedPanel disabled", 14, LookBranch::Disabled, kHover, 25, "caption 6; picture 2",
     {{"gradient despite hover", 100, 12, 0xCCD4DC},
      {"dark outline", 0, 0, 0x2E3E4E},
      {"left strip", 2, 12, kHighlight}}},
};
// clang-format on

class Looks : public ::testing::TestWithParam<LookRow> {};

// Builds a button state from the row, fills a surface with the face colour, paints the look once
// through LookPainter with logging steps, then checks the step log and every named pixel.
TEST_P(Looks, NamedPixels)
{
    const LookRow& row = GetParam();
    // Starts from a default-constructed state; only the fields set below depend on the row.
    ButtonState st;
    st.props.buttonType = static_cast<ButtonType>(row.type);
    // The kCustom bit picks CustomColors; without it the look works from system colours.
    st.props.colorScheme = (row.flags & kCustom) ? ColorScheme::CustomColors : ColorScheme::SystemColors;
    // Inverted from kNoFocusRect, so a row shows the focus mark unless it asks otherwise. Compare
    // "RoundedGradient up focused" with its "without focus rectangle" twin, whose edge pixels stay
    // plain.
    st.props.showFocusRect = !(row.flags & kNoFocusRect);
    // Flag bits are narrowed to bool here, so any set bit counts as true.
    st.hovering = row.flags & kHover;
    st.hasFocus = row.flags & kFocus;
    st.geom.clientWidth = kW;
    st.geom.clientHeight = row.height;
    // The inner rectangle comes from the type and size, so each look gets the same inset the
    // button would give it for that height.
    st.geom.innerRect = InnerRectFor(st.props.buttonType, kW, row.height);
    // The hand-filled working colours for the type. LookPalette.SystemColorsDeriveTheHandValues
    // checks them against the real derivation, and the expected pixel colours in the rows rely on
    // them.
    st.colors = TestColors(st.props.buttonType);
    // The same caption rectangle is used in every row, so caption-relative marks, such as the
    // EtchedOutline focus box probed at (48, 4) and (71, 18), sit at fixed places.
    st.layout.captionRect = Rect{50, 5, 70, 18};
    st.layout.captionWidth = 20;
    st.layout.captionHeight = 13;

    // The face fill comes first, so any pixel the look leaves untouched reads as the face. That is
    // why the "flat" and "no focus" probes expect kFace, while looks that paint their own fill,
    // such as RoundedGradient, expect the fill colour there instead.
    Surface surface(kW, row.height);
    surface.FillRect(surface.Bounds(), st.colors.faceColor);
    LoggingSteps steps;
    // Must be set before painting, since the look asks DisplayAsDefault while it draws.
    steps.isDefault = row.flags & kDefault;
    // The painter draws on this surface from this state and branch, and calls back into steps for
    // the caption, picture and backdrop; PaintLook then picks the look from the cast type.
    LookPainter painter(surface, st, row.phase, steps);
    PaintLook(st.props.buttonType, painter);

    // A whole-string comparison: order matters, so a Transparent look that copied the backdrop
    // after the caption would fail here.
    EXPECT_EQ(steps.log.join(QStringLiteral("; ")), QString::fromLatin1(row.steps));
    // Each probe is compared through Hex so a failure prints both colours in hex, and the probe's
    // name and coordinates identify which edge or corner went wrong.
    for (const Px& px : row.pixels)
        EXPECT_EQ(Hex(surface.GetPixel(px.x, px.y)), Hex(px.colour))
            << px.name << " at (" << px.x << ", " << px.y << ")";
}

// Creates one test per row, named by RowName from the row's name. GoogleTest requires the
// generated names to be unique, so a new row must not map to a name already used.
INSTANTIATE_TEST_SUITE_P(EveryLook, Looks, ::testing::ValuesIn(kRows),
                         [](const auto& rowInfo) { return RowName(rowInfo.param.name); });

// Derives the working colours from TestPalette for two types and checks that they equal the hand
// values TestColors returns, which are the values the pixel rows were worked out from.
TEST(LookPalette, SystemColorsDeriveTheHandValues)
{
    for (ButtonType type : {ButtonType::DoubleBevel, ButtonType::RoundedGradient}) {
        ColorSchemeInputs in;
        in.scheme = ColorScheme::SystemColors;
        // The same mask colour is used for both types so that only buttonType differs between the
        // two derivations.
        in.maskColor = 0xC0C0C0;
        in.buttonType = type;
        in.system = TestPalette();
        // The streamed integer names the type that failed.
        EXPECT_EQ(DeriveWorkingColors(in), TestColors(type)) << static_cast<int>(type);
    }
}

// Checks the per-row gradient shift: for a total shift s over height H, row i gets -(s * i / H)
// rounded to the nearest integer, with exact halves going to the even neighbour. This is the rule
// the RoundedGradient and ShadedPanel rows use to work out their row colours.
TEST(GradientShift, RowsRoundToEvenFromTheSingleStep)
{
    // With s = H = 25 the step is exactly 1 per row, so no rounding happens and row i shifts by
    // -i; row 12 gives -12, which is the "middle row 12" colour of RoundedGradient up.
    for (int i = 1; i <= 24; ++i)
        EXPECT_EQ(GradientShift(25, 25, i), -i) << "H = 25, row " << i;
    // With s = 25 and H = 50 each row adds 0.5, so every odd row lands on a half. Row 1 gives 0.5
    // and rounds to 0, row 3 gives 1.5 and goes to -2, row 5 gives 2.5 and goes to -2, and row 7
    // gives 3.5 and goes to -4, each to the even neighbour.
    const int h50[] = {0, -1, -2, -2, -2, -3, -4, -4};
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(GradientShift(25, 50, i), h50[i - 1]) << "H = 50, row " << i;
    // 25 * 25 / 50 = 12.5 rounds to the even 12, which matches the "row 25 (-12.5 to -12)" probe
    // in RoundedGradient up with H = 50.
    EXPECT_EQ(GradientShift(25, 50, 25), -12);
    // 58 over 25 rows is 2.32 per row, and 2.32 * 5 = 11.6 rounds to 12. This is ShadedPanel's
    // step, and it matches that look's "row 5 (-11.6 to -12)" probe.
    EXPECT_EQ(GradientShift(58, 25, 5), -12);
    // 2.32 * 21 = 48.72 rounds to 49; it is not a half, so the even rule plays no part here.
    EXPECT_EQ(GradientShift(58, 25, 21), -49);
}

}  // namespace
