#pragma once
// The controls of the main window by their design names. Form1 owns them
// (Qt parents); this is the one place the pages, handlers and tests find them.

#include <array>

class QLabel;
class QLineEdit;
class QTimer;
class QWidget;

namespace quorvane {

class GroupBox;
class LineWidget;
class MapPicture;
class OutputBox;
class ReadOutput;
class StyleButton;

struct Form1Controls {
    // Pages, in their stacking order from the top before the first switch.
    GroupBox* GroupBox4 = nullptr;  // GPS
    GroupBox* GroupBox6 = nullptr;  // IP Configuration
    GroupBox* GroupBox3 = nullptr;  // Trace
    GroupBox* GroupBox2 = nullptr;  // Ping
    GroupBox* GroupBox5 = nullptr;  // the address locator, inside GroupBox6

    // Hot areas over the menu band, in its page-tab list.
    QWidget* Label10 = nullptr;  // GPS
    QWidget* Label3 = nullptr;  // IP Configuration
    QWidget* Label5 = nullptr;  // Trace
    QWidget* Label4 = nullptr;  // Ping

    // GPS page.
    MapPicture* Picture1 = nullptr;
    QLabel* Label7 = nullptr;
    LineWidget* Line5 = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* Text1 = nullptr;  // latitude
    QLabel* Label9 = nullptr;
    QLineEdit* Text2 = nullptr;  // longitude
    StyleButton* styleButton1 = nullptr;

    // IP Configuration page.
    QLabel* Label15 = nullptr;
    LineWidget* Line7 = nullptr;
    OutputBox* Text5 = nullptr;
    StyleButton* styleButton2 = nullptr;
    QLabel* Label12 = nullptr;
    LineWidget* Line6 = nullptr;
    QLabel* Label13 = nullptr;
    QLineEdit* Text3 = nullptr;  // address to locate
    StyleButton* styleButton4 = nullptr;
    LineWidget* Line8 = nullptr;
    QLabel* Label16 = nullptr;
    LineWidget* Line9 = nullptr;
    QLabel* Label14 = nullptr;
    QLineEdit* Text4 = nullptr;  // country
    QLineEdit* Text8 = nullptr;  // code
    QLabel* Image3 = nullptr;
    QLabel* Label18 = nullptr;  // link to the Trace page
    QLabel* Image2 = nullptr;
    QLabel* Label17 = nullptr;  // link to the GPS page
    QLabel* locatorMessage = nullptr;  // the free strip: AS and range, a name looked up, a database failure

    // Trace page.
    QLabel* Label1Trace = nullptr;  // Label1(1)
    QLabel* Label19 = nullptr;
    LineWidget* Line1 = nullptr;
    QLineEdit* Text6 = nullptr;
    OutputBox* Text7 = nullptr;
    StyleButton* styleButton3 = nullptr;

    // Ping page.
    QLabel* Label1Ping = nullptr;  // Label1(2)
    LineWidget* Line2 = nullptr;
    QLineEdit* txtCommand = nullptr;
    OutputBox* txtOutput = nullptr;
    StyleButton* cmdExecute = nullptr;

    QTimer* Timer1 = nullptr;
    ReadOutput* ReadOutput1 = nullptr;

    std::array<GroupBox*, 4> Pages() const { return {GroupBox4, GroupBox6, GroupBox3, GroupBox2}; }
    std::array<OutputBox*, 3> OutputBoxes() const { return {Text5, Text7, txtOutput}; }
};

}  // namespace quorvane
