/*
 * Passes each modal request to the installed sink, else to the fallback, else to a stream sink
 * built on first use. The short forms for boxes, input boxes and dialogs run the registered action
 * first and choose the sink after it, so a sink the action sets already serves that same request.
 * A beep goes straight to the sink without the action.
 */
#include "frame/ui_sink.h"

#include <cstdio>
#include <utility>

namespace frame {

namespace {

// Without a screen: each message goes to the standard error stream and a box answers with its
// cancelling button (OK for a box with one button); no text is given and no dialog runs.
class StreamSink : public UiSink {
  public:
    int messageBox(const BoxRequest& r) override {
        std::fprintf(stderr, "%s: %s\n", r.title.toLocal8Bit().constData(), r.text.toLocal8Bit().constData());
        switch (r.buttons) {
            case BoxButtons::Ok:
                return answer::OK;
            case BoxButtons::YesNo:
                return answer::No;
            default:
                return answer::Cancel;
        }
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    void beep() override {}
    int execDialog(QDialog&) override { return 0; }
};

StreamSink& streamSink() {
    static StreamSink s;
    return s;
}

// Neither pointer owns its sink: whoever sets one must reset it before the sink is destroyed.
UiSink* fallback = nullptr;
UiSink* installed = nullptr;

std::function<void()>& beforeModal() {
    static std::function<void()> action;
    return action;
}

UiSink& modalSink() {
    // The action runs for each modal, including one it puts up itself through the short forms, so
    // an action that always did so would call itself without end.
    if (beforeModal()) beforeModal()();
    return uiSink();
}

}  // namespace

UiSink& uiSink() {
    if (installed) return *installed;
    return fallback ? *fallback : streamSink();
}

void SetDefaultUiSink(UiSink* sink) {
    fallback = sink;
}

void SetUiSink(UiSink* sink) {
    installed = sink;
}

void SetBeforeModal(std::function<void()> action) {
    beforeModal() = std::move(action);
}

int MessageBox(BoxIcon icon, BoxButtons buttons, const QString& text, const QString& title,
               int defaultButton) {
    return modalSink().messageBox(BoxRequest{icon, buttons, text, title, defaultButton});
}

std::optional<QString> InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    return modalSink().inputBox(prompt, title, defaultText);
}

void Beep() {
    uiSink().beep();
}

int ExecDialog(QDialog& dialog) {
    return modalSink().execDialog(dialog);
}

}  // namespace frame
