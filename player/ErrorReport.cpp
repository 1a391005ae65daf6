#include "ErrorReport.h"

#include <exception>

#include "Automation.h"
#include "LispError.h"

namespace player {

// Every byte of a double-byte character is above the full stop, so the last byte decides.
std::string ErrorBoxText(const std::string& report) {
    if (!report.empty() && static_cast<unsigned char>(report.back()) > '.') return report + ".";
    return report;
}

void MendAfterError(host::Host& host, session::PlayerState& player) {
    host.ReleasePressedInput();
    if (player.BlockInputCount != 0) {
        host.BlockInput(false);
        player.BlockInputCount = 0;
        player.SwitchBlockCountdown(false);
    }
}

void ReportEscapedError(host::Host& host, session::PlayerState& player, const std::string& report) {
    MendAfterError(host, player);
    host::MessageBoxRequest box;
    box.text = ErrorBoxText(report);
    box.caption = player.AppTitle;
    box.buttons = host::BoxButtons::Ok;
    box.icon = host::BoxIcon::Error;
    box.setForeground = false;
    host.ShowMessageBox(box);
}

EvaluationEnd RunGuarded(host::Host& host, session::PlayerState& player,
                         const std::function<void()>& evaluation) {
    try {
        evaluation();
    } catch (const automation::HaltRequest& halt) {
        return EvaluationEnd{true, halt.exitCode};
    } catch (const ReloadRequest&) {
        // The player starts the script again once every evaluation has unwound.
    } catch (const lisp::LispError& error) {
        ReportEscapedError(host, player, error.Report());
    } catch (const std::exception& error) {
        // Whatever else gives up (memory, say) is reported the same way: the player lives on.
        ReportEscapedError(host, player, error.what());
    }
    return EvaluationEnd{};
}

}  // namespace player
