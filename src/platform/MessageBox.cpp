#include "platform/MessageBox.h"

#include "platform/Backend.h"
#include "platform/HeadlessBackend.h"
#include "platform/SdlBackend.h"

#include <SDL.h>

#include <cstdio>
#include <vector>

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

Uint32 FlagsOf(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Error:
        return SDL_MESSAGEBOX_ERROR;
    case MessageIcon::Warning:
        return SDL_MESSAGEBOX_WARNING;
    default:
        return SDL_MESSAGEBOX_INFORMATION;
    }
}

// Line breaks written as a carriage return (with or without a line feed) become line feeds.
std::string WithLineFeeds(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            out += text[i];
        } else if (i + 1 >= text.size() || text[i + 1] != '\n') {
            out += '\n';
        }
    }
    return out;
}

MessageAnswer ShowSdl(const std::string& rawText, const std::string& title, MessageButtons buttons,
                      MessageIcon icon) {
    const std::string text = WithLineFeeds(rawText);
    std::vector<SDL_MessageBoxButtonData> data;
    const Uint32 enter = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    const Uint32 escape = SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    switch (buttons) {
    case MessageButtons::Ok:
        data = {{enter | escape, static_cast<int>(MessageAnswer::Ok), "OK"}};
        break;
    case MessageButtons::YesNo:
        data = {{enter, static_cast<int>(MessageAnswer::Yes), "Yes"},
                {escape, static_cast<int>(MessageAnswer::No), "No"}};
        break;
    case MessageButtons::OkCancel:
        data = {{enter, static_cast<int>(MessageAnswer::Ok), "OK"},
                {escape, static_cast<int>(MessageAnswer::Cancel), "Cancel"}};
        break;
    }
    const SDL_MessageBoxData box{FlagsOf(icon) | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 sdl::MainWindow(),
                                 title.c_str(),
                                 text.c_str(),
                                 static_cast<int>(data.size()),
                                 data.data(),
                                 nullptr};
    int pressed = -1;
    const int shown = SDL_ShowMessageBox(&box, &pressed);
    // Presses the game's window collected while the box was up were meant for the box (it may
    // not have had the keyboard): left queued, a Return pressed to close it would press the
    // window's default button again. Releases stay, so no key is left held.
    SDL_PumpEvents();
    for (Uint32 type : {SDL_KEYDOWN, SDL_TEXTINPUT, SDL_MOUSEBUTTONDOWN}) SDL_FlushEvent(type);
    if (shown != 0 || pressed < 0) {
        // No way to show it (or the box was closed): say it on the terminal instead.
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok
                                             : static_cast<MessageAnswer>(data.back().buttonid);
    }
    return static_cast<MessageAnswer>(pressed);
}

} // namespace

MessageAnswer ShowMessage(const std::string& text, const std::string& title, MessageButtons buttons,
                          MessageIcon icon) {
    if (IsHeadless()) return ShowHeadless(text, title, buttons);
    return ShowSdl(text, title, buttons, icon);
}

} // namespace platform
