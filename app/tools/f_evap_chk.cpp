/*
 * Shows the check values of one of two applications in a single shared panel, picked by a pair of
 * radio buttons. A click makes the panel read the chosen application's values with the matching
 * captions; boEvaporator changes only after that read succeeds, so it names the application on
 * display. The constructor builds options, panel and key handling, then load sizes the window and
 * opens the evaporator through the same click handler.
 */
#include "tools/f_evap_chk.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/form_controls.h"
#include "frame/form_events.h"
#include "frame/message.h"
#include "frame/program_state.h"
#include "frame/window_routines.h"
#include "tools/check_value_panel.h"

namespace tools {

namespace {

constexpr int kLeftColumn = 10;

CheckApplication ApplicationOf(bool evaporator) {
    return evaporator ? CheckApplication::Evaporator : CheckApplication::HeatPump;
}

}  // namespace

// The position in the list is the entry's index, so an entry without a caption needs an empty
// string to keep the later ones in place. Entry 8, for example, has a caption for the evaporator
// only, while entry 10 is the minimum dew temperature in both lists.
QStringList EvapCheckValueCaptions(bool evaporator) {
    const QString degC = QStringLiteral(" (\u00b0C)");
    QStringList captions{QStringLiteral("Min ext. fouling * 10000 (m2K/W)"),
                         QStringLiteral("Max ext. fouling * 10000 (m2K/W)"),
                         QStringLiteral("Tol. on cycle for get rTdew (%)"),
                         QStringLiteral("Tol. on calculated wTu") + degC,
                         QStringLiteral("Tol. on cycle on wall temp.") + degC,
                         QStringLiteral("N. intervals to calc. mean alfaI"),
                         QStringLiteral("Min vapor velocity inside tubes (m/s)"),
                         QStringLiteral("Max vapor velocity inside tubes (m/s)")};
    // Both branches append nine strings to the eight shared ones, which makes 17; the loop after
    // them adds three empty ones to reach twenty. A caption added in one branch must replace an
    // empty string there, or the following entries shift.
    if (evaporator) {
        captions << QStringLiteral("Factor to set max DTsuph") << QString()
                 << QStringLiteral("Min dew evap. temperature") + degC
                 << QStringLiteral("Max dew evap. temperature") + degC
                 << QStringLiteral("Max difference wTu-Tedew") + degC
                 << QStringLiteral("Wall temp. for LT config.") + degC
                 << QStringLiteral("Min wall temperature") + degC
                 << QStringLiteral("Max difference wTi-Tedew") + degC
                 << QStringLiteral("Max superheating DT") + degC;
    } else {
        captions << QString() << QString() << QStringLiteral("Min dew cond. temperature") + degC
                 << QStringLiteral("Max dew cond. temperature") + degC
                 << QStringLiteral("Max difference Tcdew-wTu") + degC
                 << QStringLiteral("Max inlet vapor temp.") + degC
                 << QStringLiteral("Max difference Tcdew-wTi") + degC << QString() << QString();
    }
    while (captions.size() < 20) captions << QString();
    return captions;
}

FEvapChk::FEvapChk(QWidget* parent) : QWidget(parent) {
    // Qt deletes the window when it closes, so it has to be created with new and no pointer to it
    // may be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("FEvapChk"));
    setWindowTitle(QStringLiteral("Evaporator/HP check values"));
    // Created before the panel, which receives this pointer in its constructor.
    events_ = std::make_unique<frame::FormEvents>(this);

    const QString optionStyle = QStringLiteral(
        "QRadioButton { font-weight: bold; color: palette(highlighted-text);"
        " background: %1; padding: 3px; }");
    auto* options = new QHBoxLayout;
    const char* captions[2] = {"Evaporator", "Heat Pump Evaporator"};
    const char* colours[2] = {"navy", "red"};
    for (int i = 0; i < 2; ++i) {
        optApp[i] = new QRadioButton(QString::fromLatin1(captions[i]), this);
        optApp[i]->setObjectName(QStringLiteral("optApp%1").arg(i));
        optApp[i]->setStyleSheet(optionStyle.arg(QLatin1String(colours[i])));
        options->addWidget(optApp[i]);
        // clicked comes from the user's action and not from setChecked, so selecting an option in
        // code does not run the handler again. The index is captured by value because i is gone
        // when the click arrives.
        connect(optApp[i], &QRadioButton::clicked, &handlers_, [this, i] { optApp_Click(i); });
    }

    auto* frameBox = new QGroupBox(this);
    panel_ = new CheckValuePanel(CheckApplication::Evaporator, kLeftColumn, true, events_.get(), frameBox);
    cmdClose = new QPushButton(QStringLiteral("&Close"), frameBox);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    panel_->buttonRow()->addWidget(cmdClose);
    (new QVBoxLayout(frameBox))->addWidget(panel_);
    connect(cmdClose, &QPushButton::clicked, &handlers_, [this] { cmdClose_Click(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(options);
    layout->addWidget(frameBox);
    for (int k = 0; k < panel_->boxCount(); ++k) events_->enableKeyNavigation(panel_->box(k));
    events_->enterMovesOn();
    load();
}

// Defined here because the header only forward-declares FormEvents, and unique_ptr needs the
// complete type to delete it.
FEvapChk::~FEvapChk() = default;

void FEvapChk::load() {
    frame::Guarded("FEvapChk_Load", [this] {
        frame::SetFormFont(this, QStringLiteral("Arial"));
        // At 15 twips to the pixel, 7850 / 15 = 523 and 6200 / 15 = 413, fractions dropped.
        resize(523, 413);  // 7850 x 6200 twips
        int32_t height = 0, width = 0;
        frame::AdaptFormToResolution(this, height, width, QString());
        // expandedTo takes the larger value in each direction: 523 x 413 against a hint of 540 x
        // 400 gives 540 x 413. Centring follows because it needs the final size.
        resize(size().expandedTo(sizeHint()));  // room for every box in this style's metrics
        frame::CenterForm(this);
        setWindowIcon(QIcon(QString::fromStdString(frame::g.gsAppPath + "draw/logo.ico")));
        optApp[0]->setChecked(true);
        // setChecked emits no clicked signal, so the first values are read by calling the handler
        // directly.
        optApp_Click(0);
    });
}

void FEvapChk::optApp_Click(int index) {
    const bool evaporator = index == 0;
    if (panel_->ReadCheckValues(ApplicationOf(evaporator), EvapCheckValueCaptions(evaporator))) {
        boEvaporator = evaporator;
        // On a failed read the code goes on to restore the option: with the evaporator shown and
        // an unreadable heat-pump file, boEvaporator is still true and option 0 is checked again.
        // The two buttons share a parent, so checking one clears the other.
        return;
    }
    // The values of the application still shown stay, and so does its option.
    optApp[boEvaporator ? 0 : 1]->setChecked(true);
}

void FEvapChk::cmdClose_Click() {
    frame::CloseChildWindow(this);
}

}  // namespace tools
