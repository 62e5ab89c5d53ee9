#include "platform/MessageBox.h"

#include "platform/Backend.h"
#include "platform/Display.h"
#include "platform/HeadlessBackend.h"
#include "platform/MessageWindow.h"
#include "platform/SdlBackend.h"

#include <cstdio>

namespace platform {
namespace {

const char* NameOf(MessageAnswer answer) {
    switch (answer) {
    case MessageAnswer::Ok:
        return "ok";
    case MessageAnswer::Cancel:
        return "cancel";
    case MessageAnswer::Yes:
        return "yes";
    case MessageAnswer::No:
        return "no";
    }
    return "?";
}

bool Fits(MessageAnswer answer, MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return answer == MessageAnswer::Ok;
    case MessageButtons::YesNo:
        return answer == MessageAnswer::Yes || answer == MessageAnswer::No;
    case MessageButtons::OkCancel:
        return answer == MessageAnswer::Ok || answer == MessageAnswer::Cancel;
    }
    return false;
}

MessageAnswer DefaultAnswer(MessageButtons buttons) {
    return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
}

MessageAnswer ShowHeadless(const std::string& text, const std::string& title, MessageButtons buttons) {
    std::printf("[message] %s: %s\n", title.c_str(), text.c_str());
    std::fflush(stdout);
    MessageAnswer answer;
    if (!headless::TakeAnswer(&answer)) return DefaultAnswer(buttons);
    if (!Fits(answer, buttons)) {
        headless::Fail(std::string("the answer \"") + NameOf(answer) +
                       "\" is not a button of the message \"" + text + "\"");
    }
    return answer;
}

// What Escape gives: OK alone, else No or Cancel.
MessageAnswer CancelAnswer(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::YesNo:
        return MessageAnswer::No;
    case MessageButtons::OkCancel:
        return MessageAnswer::Cancel;
    default:
        return MessageAnswer::Ok;
    }
}

// Where no window can be had, the terminal is the one place left to say it; nobody can
// answer, so the box's cancelling answer is taken.
MessageAnswer SayOnTerminal(const std::string& text, const std::string& title, MessageButtons buttons) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    return CancelAnswer(buttons);
}

MessageLook& Look() {
    static MessageLook look;
    return look;
}

// Drawn in the game's own view, opened for the box when the game shows nothing yet.
MessageAnswer ShowInView(const std::string& text, const std::string& title, MessageButtons buttons,
                         MessageIcon icon) {
    const bool opened = !DisplayOpen();
    if (opened) OpenDisplay(false, 16, title);
    if (!sdl::MainWindow()) {
        if (opened) CloseDisplay();
        return SayOnTerminal(text, title, buttons);
    }
    ui::MessageWindow box(text, title, buttons, icon, Look());
    // Presses made while the box was up were meant for it: a Return pressed twice to close it
    // must not press the window's default button behind it. Releases stay, so no key is left
    // held.
    const MessageAnswer answer = box.Ask([] { sdl::DropQueuedPresses(); });
    if (opened) CloseDisplay();
    return answer;
}

} // namespace

MessageAnswer ShowMessage(const std::string& text, const std::string& title, MessageButtons buttons,
                          MessageIcon icon) {
    if (IsHeadless()) return ShowHeadless(text, title, buttons);
    if (!IsStarted()) return SayOnTerminal(text, title, buttons); // no back end, no window
    return ShowInView(text, title, buttons, icon);
}

void SetMessageLook(const MessageLook& look) {
    Look() = look;
}

const MessageLook& CurrentMessageLook() {
    return Look();
}

} // namespace platform
