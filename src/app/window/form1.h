#pragma once
// The main window: the background picture with its menu band, four pages
// stacked on one spot, the hot areas that switch them, the enabling timer and
// the command runner. The buttons and frames take their settings from the
// form data, read through their own loading path.

#include "app/console/command_text.h"
#include "app/locator_page/name_lookup.h"
#include "app/map/route/route_layout.h"
#include "app/window/form1_controls.h"
#include "app/window/navigation.h"

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

class FormData;
struct LocatorAnswer;

class Form1 : public QWidget {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 779;
    static constexpr int kClientHeight = 576;

    // The built-in form data. Throws PersistError when it does not read.
    explicit Form1(QWidget* parent = nullptr);
    // Settings from `formData`; throws PersistError for a missing or bad bag.
    explicit Form1(const FormData& formData, QWidget* parent = nullptr);
    ~Form1() override;

    const Form1Controls& Controls() const { return c_; }

    // The address locator (src/locator/), on the GPS.db beside the executable.
    int16_t CharCount(const QString& text, const QString& substring) const;
    QVariant GetCountryFromIP(const QString& address, const QString& column) const;

    // Handlers, public for the tests; each runs inside an event boundary
    // when Qt calls it.
    void ShowPage(Page page);
    // Timer1, and a change of a watched box's text: each button governed by an
    // address box is enabled while the box holds text (a blank counts).
    // Enabled is written only when it changes.
    void ApplyEnablingRule();
    // "Track Co-Ordinates With GPS".
    void TrackCoordinatesClick();
    // The console tool buttons: empty the page's box and run the tool; each
    // returns when the run has ended or was refused.
    void DetectIpSettingsClick();
    void TraceClick();
    void PingClick();
    // "Locate This IP Address": country and code for the text in Text3 by
    // the locator page's rules (app/locator_page); a strict address's
    // special-purpose block by its name; the AS and matched range, or a
    // database failure, in the frame's free strip. A host name is looked up
    // off the window's thread and its address located when it is found.
    void LocateClick();
    // The logo and F1: the About box, one at a time.
    void ShowAbout();
    // Esc: stops a running command while the Trace or Ping page is in front.
    void StopOnEscape();
    // "Show Route on Map" of the Trace box: the GPS page, as its link shows
    // it, with the last completed trace's route on the map.
    void ShowRouteOnMap();

    // The last completed trace's hops, located; none while a trace runs.
    const std::vector<route::LocatedHop>& RouteHops() const { return routeHops_; }
    // Whether any of them has a place on the map.
    bool HasRoute() const;

    // The range database the locator reads (tests point it elsewhere).
    void SetDatabasePath(const std::string& path) { databasePath_ = path; }
    // How the locator page finds a host name's address: the system's when empty (tests give their own).
    void SetNameResolver(NameResolver resolver);

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildPages(const FormData& formData);
    void BuildGpsPage(const FormData& formData);
    void BuildIpConfigurationPage(const FormData& formData);
    void BuildTracePage(const FormData& formData);
    void BuildPingPage(const FormData& formData);
    void BuildHotAreas();
    void BuildLogoLink();
    void ShowLocatorAnswer(const LocatorAnswer& answer);
    void InstallOutputBoxMenus();
    void ClearRoute();
    void SetKeyboardOrder();
    void ConnectHandlers();
    void ConnectRunner();
    void RunTool(ConsoleTool tool, OutputBox* box, const QString& typed);
    void OnStarting();
    void OnGotChunk(const QString& chunk, bool lastChunk);
    void OnComplete();
    // The trace's output for its route, kept as it arrives: the Trace box
    // is emptied by page switches and clicks while the trace runs.
    void CollectTracedOutput();
    // Locates the finished trace's hops for the map.
    void KeepTracedRoute();
    void OnError(const QString& text);

    Form1Controls c_;
    QPixmap background_;
    std::string databasePath_;
    Page frontPage_ = Page::Gps;
    OutputBox* errorBox_ = nullptr;  // the box of the run being started
    std::optional<ConsoleTool> runTool_;  // the tool of that run
    QString tracedOutput_;  // of the running trace
    std::vector<route::LocatedHop> routeHops_;
    NameLookup* nameLookup_ = nullptr;
    QPointer<QWidget> aboutBox_;
};

}  // namespace quorvane
