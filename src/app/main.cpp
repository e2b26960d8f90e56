// The desktop build: a 480 x 854 window that plays the game with the mouse; Escape or
// Backspace is the device's back key.
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Wiring.h"
#include "core/Game.h"
#include "engine/Canvas.h"
#include "platform/services/DesktopTextEntry.h"

namespace fs = std::filesystem;

namespace {

// The /proc link gives the program's real place whatever the working directory. Where it cannot be
// read, argv[0] is resolved against the current directory instead.
fs::path ExecutableDir(const char* argv0) {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) self = fs::absolute(argv0);
  return self.parent_path();
}

// A variable that is set but empty counts as unset, so the game's folder never lands at a bare
// relative path by accident.
fs::path FileAreaDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "zelmora";
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / ".local" / "share" / "zelmora";
  return fs::current_path() / "zelmora-data";
}

// ZEL_DESKTOP_PLAYER=3 (any digit 1-9; 2 by default) plays under identity 22223 / DESKTOP3,
// so a second desktop game can meet the first one in a web-mode room.
void ChooseDesktopPlayer(zel::BuildSettings& build) {
  const char* n = std::getenv("ZEL_DESKTOP_PLAYER");
  // The tests run left to right: an empty value stops at n[0] < '1', so n[1] is read only when
  // n[0] is a digit. "12" fails on n[1], and the default identity stays.
  if (!n || n[0] < '1' || n[0] > '9' || n[1] != '\0') return;
  build.desktop_player_id = std::string("2222") + n[0];
  build.desktop_player_name = std::string("DESKTOP") + n[0];
}

bool IsBackKey(SDL_Keycode k) {
  return k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK;
}

}  // namespace

int main(int /*argc*/, char** argv) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    SDL_Log("SDL could not start: %s", SDL_GetError());
    return 1;
  }
  // SDL reads this hint when a texture is created, so it has to be set before any picture is
  // loaded.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_Window* window = SDL_CreateWindow("Zelmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        480, 854, SDL_WINDOW_SHOWN);
  if (!window) {
    SDL_Log("no window: %s", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    SDL_Log("no renderer: %s", SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 1;
  }

  fs::path base = ExecutableDir(argv[0]);
  zel::GameConfig config;
  config.data_dir = base / "data";
  config.assets_dir = base / "assets";
  config.files_dir = FileAreaDir();
  // Must come before the config is moved into the game, since UseDesktopFacebook later builds its
  // token from this id.
  ChooseDesktopPlayer(config.build);
  {
    // The inner block makes the canvas and then the game end before the renderer they draw with is
    // destroyed below.
    zel::Game game(std::move(config));
    game.log.SetEcho(true);
    zel::WireDesktop(game);
    zel::UseDesktopFacebook(game);
    zel::Canvas canvas(renderer, game.assets, game.log);
    game.AttachCanvas(&canvas);
    game.Boot();

    // The window's keyboard types into the text entry only while the game has it open.
    auto* text_entry = dynamic_cast<zel::DesktopTextEntry*>(game.platform->text_entry.get());
    // SDL 2 can start with text input already on, so it is switched off until the entry opens.
    SDL_StopTextInput();

    bool key_went_to_entry = false;  // its key-up is the entry's too
    bool running = true;
    const Uint64 frame_ticks = SDL_GetPerformanceFrequency() / 60;
    Uint64 next = SDL_GetPerformanceCounter();
    while (running && !game.device().QuitRequested()) {
      const bool typing = text_entry && text_entry->IsOpen();
      // Acts only on a change, so SDL is not told to start or stop on every frame. An entry opened
      // during a frame gets its keyboard at the top of the next one.
      if (typing != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (typing)
          SDL_StartTextInput();
        else
          SDL_StopTextInput();
      }
      SDL_Event ev;
      while (SDL_PollEvent(&ev)) {
        using K = zel::InputEvent::Kind;
        switch (ev.type) {
          case SDL_QUIT:
            running = false;
            break;
          case SDL_MOUSEBUTTONDOWN:
            if (ev.button.button == SDL_BUTTON_LEFT)
              game.engine.PushInput({K::PointerDown, double(ev.button.x), double(ev.button.y)});
            break;
          case SDL_MOUSEBUTTONUP:
            if (ev.button.button == SDL_BUTTON_LEFT)
              game.engine.PushInput({K::PointerUp, double(ev.button.x), double(ev.button.y)});
            break;
          case SDL_MOUSEMOTION:
            game.engine.PushInput({K::PointerMove, double(ev.motion.x), double(ev.motion.y)});
            break;
          case SDL_TEXTINPUT:
            if (text_entry) text_entry->Type(ev.text.text);
            break;
          case SDL_KEYDOWN:
            if (text_entry && text_entry->IsOpen()) {
              // While typing, the keys edit the field instead of acting as the back key.
              const SDL_Keycode k = ev.key.keysym.sym;
              if (k == SDLK_BACKSPACE) text_entry->Backspace();
              if (k == SDLK_RETURN || k == SDLK_KP_ENTER) text_entry->Confirm();
              if (k == SDLK_ESCAPE) text_entry->Cancel();
              // Escape may close the entry on key-down. Without this flag its key-up would then
              // reach the game as a BackUp that had no BackDown.
              key_went_to_entry = true;
              break;
            }
            // A held key sends repeated key-downs; only the first becomes a BackDown.
            if (IsBackKey(ev.key.keysym.sym) && !ev.key.repeat)
              game.engine.PushInput({K::BackDown});
            break;
          case SDL_KEYUP:
            if (key_went_to_entry) {
              key_went_to_entry = false;
              break;
            }
            if (IsBackKey(ev.key.keysym.sym)) game.engine.PushInput({K::BackUp});
            break;
          default:
            break;
        }
      }
      game.RunFrame();
      SDL_RenderPresent(renderer);
      // Keep to 60 frames a second even without vsync.
      next += frame_ticks;
      // The deadline advances from the previous deadline, not from now, so small sleep errors do
      // not add up. With 10.67 ms left the delay is cut to 10 ms. A frame that overran resets the
      // deadline to now, which drops the lost time instead of rushing later frames to catch up.
      Uint64 now = SDL_GetPerformanceCounter();
      if (next > now)
        SDL_Delay(static_cast<Uint32>((next - now) * 1000 / SDL_GetPerformanceFrequency()));
      else
        next = now;
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
