/*
 * Opens the options dialog and carries its settings into the window. The dialog edits options_ in
 * place: each change runs optionsChanged, OK runs optionsOk, and once the modal run is over
 * ShowOptions applies scroll bars, speed header, car blinking and background. showOptionsTab on
 * its own opens the dialog without that last step.
 */
#include "game/shell/Torvalo.h"

#include "game/shell/Torvalo_Options.h"
#include "game/view/QtBigDie.h"
#include "game/view/QtMoveFrame.h"
#include "platform/QtColor.h"
#include "game/view/QtDrawArea.h"

#include <QGroupBox>

namespace tvo {

namespace {

constexpr BgrColor White = 0xFFFFFF;

} // namespace

// Made at the first request and then kept, so the handlers are set once and the selected tab
// survives between openings. The window is its parent and deletes it.
Torvalo_Options& Torvalo::optionsDialog()
{
    if (!optionsDialog_) {
        optionsDialog_ = new Torvalo_Options(options_, this);
        optionsDialog_->setChangeHandler([this] { optionsChanged(); });
        optionsDialog_->setOkHandler([this] { optionsOk(); });
    }
    return *optionsDialog_;
}

void Torvalo::ShowOptions()
{
    // A negative number leaves the tab as it was; 0 and up are Tab values.
    showOptionsTab(-1);
    applyViewOptions();
}

void Torvalo::showOptionsTab(int tab)
{
    Torvalo_Options& dialog = optionsDialog();
    // The dialog is reused, so its controls are loaded from the options again before each showing.
    dialog.showValues();
    if (tab >= 0)
        dialog.selectTab(static_cast<Torvalo_Options::Tab>(tab));
    dialog.exec();
}

// OK: every option stored, the mail check switched, the info grids refreshed, then the
// dialog hides and the window repaints.
void Torvalo::optionsOk()
{
    settings_.storeOptions(options_);
    // The timer is null until applyStartupOptions has created it.
    if (checkMailTmr_)
        checkMailTmr_->setEnabled(options_.AutoCheckMailChk);
    if (gameInfoFrm_->isVisible())
        logPort_.refreshInfoGrids();
    optionsChanged();
    repaintWindow();
}

void Torvalo::applyViewOptions()
{
    applyScrollBars();
    infoPanel_->setSpeedHeader(options_.UseMetricChk);
    logPort_.FillCurrStandGrid();
    const bool viewShown = engine_->controls().RaceViewVisible;
    // Blinking on starts the blink if the race view is shown; if it is hidden, the code goes
    // straight on to the colours. Blinking off stops the blink in a shown view, and with a hidden
    // view ends here.
    if (options_.BlinkCarChk && viewShown)
        viewPort_.StartCarBlink();
    else if (!options_.BlinkCarChk && !viewShown)
        return;
    else if (!options_.BlinkCarChk)
        viewPort_.stopCarBlink();
    applyViewBackColor();
    viewPort_.RefreshView(0);
}

void Torvalo::applyScrollBars()
{
    layout_.setScrollBars(options_.ScrollBarChk, scrollBarExtent());
    showTurnControls();
    ArrangePanels();
}

// "Very Low" detail draws on white; any other level on the track's own colour, which the
// die and move frames share.
void Torvalo::applyViewBackColor()
{
    // White stands in while no track display is loaded or the display names no colour.
    const BgrColor track = trackDisplay_ && trackDisplay_->BackColor ? static_cast<BgrColor>(*trackDisplay_->BackColor)
                                                                     : White;
    const BgrColor back = options_.TrackDetailCombo == TrackDetailVeryLow ? White : track;
    drawArea_->surface().setBackColor(back);
    for (QWidget* frame : {static_cast<QWidget*>(bigDieFrm_), static_cast<QWidget*>(moveFrm_)}) {
        QPalette palette = frame->palette();
        palette.setColor(QPalette::Window, toQColor(track));
        if (trackDisplay_ && trackDisplay_->FrameForeColor)
            palette.setColor(QPalette::WindowText, toQColor(static_cast<BgrColor>(*trackDisplay_->FrameForeColor)));
        frame->setPalette(palette);
        // A child widget paints its palette's Window colour only with auto fill on; otherwise the
        // parent would show through.
        frame->setAutoFillBackground(true);
    }
}

} // namespace tvo
