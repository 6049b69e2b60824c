#pragma once
// DesktopHost: the `morvik` program's host. It starts the engine on the loading scene, then runs the
// frame loop at 60 frames a second: SDL events become engine input, the engine runs its frame, the
// widget trees become a draw list and the renderer draws it in the window, which the player may resize
// (the canvases scale with it), and a `--script` takes its next step. With a window, pages the game opens
// go to the desktop's URL handler. It stops when the window is closed, the game quits, SIGINT/SIGTERM
// arrive, `--frames` have run or the script ends, and then writes the screenshot and the tree dump asked
// for.
//
// With `--headless` there is no window and the audio is the null device; frames still run, and a
// screenshot is drawn by the software renderer into an offscreen surface, so no X server is needed.
// Main thread only; one at a time.

#include "desktop/lib/CommandLine.h"
#include "desktop/lib/LogSetup.h"
#include "engine/Screen.h"
#include "engine/ui/DrawList.h"
#include "platform/Result.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace morvik::engine {
class Engine;
}

namespace morvik::desktop {

class DesktopWindow;
class DrawListRenderer;
class FontLibrary;
class RenderTarget;
class ScriptRunner;
class SdlSubsystems;

class DesktopHost {
public:
    static constexpr double kFramesPerSecond = 60;

    explicit DesktopHost(Options options);
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;
    ~DesktopHost();

    // The exit status: 0 after a normal quit; otherwise 1, with the reason printed as one line.
    int Run();

    uint64_t framesRun() const { return m_framesRun; }

private:
    Result<void> Start();
    Result<void> ApplyLoadingSettings();
    void StartDrawing();
    void Loop();
    Result<void> WriteOutputs();

    void PumpEvents();
    void Draw();
    bool Finished() const;

    Options m_options;
    LogSetup m_log;
    // Members go in reverse: what draws goes before what it draws with, the engine (and with it the
    // audio device) before SDL.
    std::unique_ptr<SdlSubsystems> m_sdl;
    std::unique_ptr<engine::Engine> m_engine;
    std::unique_ptr<RenderTarget> m_target;
    DesktopWindow* m_window = nullptr;
    std::unique_ptr<FontLibrary> m_fonts;
    std::unique_ptr<DrawListRenderer> m_renderer;
    engine::ui::DrawList m_drawList;
    engine::ui::DrawList m_worldList;
    std::unique_ptr<ScriptRunner> m_script;

    uint64_t m_framesRun = 0;
};

} // namespace morvik::desktop
