/*
 * Wires SDL, the engine, drawing, sound and an optional script together and runs them to an exit
 * status. Run calls Start, which builds the parts in dependency order, then Loop, then
 * WriteOutputs before the engine quits. A target and a renderer exist only when there is a window,
 * a screenshot or a script; Draw relies on them, so its callers are limited to those cases.
 * m_window is a second, non-owning view of m_target and also serves as the test for running with a
 * window.
 */
#include "desktop/lib/DesktopHost.h"

#include "desktop/lib/AudioSetup.h"
#include "desktop/lib/DesktopWindow.h"
#include "desktop/lib/DrawListRenderer.h"
#include "desktop/lib/FontLibrary.h"
#include "desktop/lib/FramePacer.h"
#include "desktop/lib/InputTranslator.h"
#include "desktop/lib/OffscreenTarget.h"
#include "desktop/lib/Screenshot.h"
#include "desktop/lib/ScriptRunner.h"
#include "desktop/lib/SdlClipboard.h"
#include "desktop/lib/SdlSubsystems.h"
#include "desktop/lib/SdlUrlHandler.h"
#include "desktop/lib/TextHooks.h"
#include "desktop/lib/TreeDump.h"
#include "engine/Application.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/WebRequest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawListBuilder.h"
#include "engine/world/WorldDrawList.h"
#include "net/SceneIndex.h"
#include "scenes/SceneRegistry.h"
#include "startup/LoadingSettings.h"

#include <SDL.h>

#include <cstdio>
#include <string>
#include <variant>

namespace morvik::desktop {

namespace {
constexpr const char* kWindowTitle = "Morvik";
constexpr std::string_view kPrefsFile = "prefs.sqlite";
} // namespace

DesktopHost::DesktopHost(Options options) : m_options(std::move(options)) {}

// Handlers and hooks installed in the engine go first, since the text measurer was given m_fonts.
// The renderer then goes before the fonts and the target it draws with, and the engine before SDL.
// This also runs after a failed Start, where some members are still null and their reset does
// nothing.
DesktopHost::~DesktopHost() {
    engine::Application::SetUrlHandler(nullptr);
    engine::Clipboard::SetBackend(nullptr);
    TextHooks::Remove();
    m_renderer.reset();
    m_fonts.reset();
    m_window = nullptr;
    m_target.reset();
    m_engine.reset();
    engine::Prefs::Close();
    m_sdl.reset();
    // What SDL keeps beyond its subsystems (its D-Bus connection, hints) goes with the program's host.
    SDL_Quit();
}

int DesktopHost::Run() {
    if (auto started = Start(); !started) {
        std::fprintf(stderr, "morvik: %s\n", started.error().c_str());
        return 1;
    }
    Loop();
    if (m_script)
        m_script->Stop("the run ended first, after " + std::to_string(m_framesRun) + " frames");
    // The result is held so that Quit runs whether or not writing worked. A failed script still
    // gets the screenshot and tree dump that were asked for, which show the state it stopped in.
    auto written = WriteOutputs();
    m_engine->Quit();
    if (!written) {
        std::fprintf(stderr, "morvik: %s\n", written.error().c_str());
        return 1;
    }
    if (m_script && m_script->state() == ScriptRunner::State::Failed) {
        std::fprintf(stderr, "morvik: %s\n", m_script->failure().c_str());
        return 1;
    }
    return 0;
}

// The loading scene's settings: the config file (given, or the one beside the data folder), then the
// single options over it.
Result<void> DesktopHost::ApplyLoadingSettings() {
    // Current() is edited in place, so what is set here is what later readers of the shared
    // settings get. SetRoot has to come first, as the default config is looked up next to the data
    // folder.
    auto& settings = startup::LoadingSettings::Current();
    auto config = m_options.config;
    if (config.empty()) {
        // For a data folder /srv/game/data this is /srv/game/morvik-config.json. Only the default
        // may be absent; a path given by option goes to ReadConfigFile unchecked.
        auto beside = engine::DataFolder::Root().parent_path() / "morvik-config.json";
        if (std::filesystem::is_regular_file(beside))
            config = beside;
    }
    if (!config.empty())
        if (auto read = settings.ReadConfigFile(config); !read)
            return read;
    // The optionals tell "not given" from an empty or zero value: --store 0 still overrides the
    // file's market.
    if (m_options.contentBase)
        settings.contentBase = *m_options.contentBase;
    if (m_options.sponsorBase)
        settings.sponsorBase = *m_options.sponsorBase;
    if (m_options.startupPassword)
        settings.startupPassword = *m_options.startupPassword;
    if (m_options.store)
        settings.market = *m_options.store;
    if (m_options.debug)
        settings.debug = true;
    if (m_options.caFile)
        settings.caFile = *m_options.caFile;
    // Tested on the merged settings, because the certificate may come from the config file as well
    // as from the option.
    if (!settings.caFile.empty())
        engine::WebRequest::SetCaFile(settings.caFile);
    return {};
}

// ---------------------------------------------------------------------------------------------------
// Start: settings and data first (the scenes read them), then SDL, the picture and the sound.
// ---------------------------------------------------------------------------------------------------
Result<void> DesktopHost::Start() {
    // Logging comes first so that the warnings below follow the log options given.
    if (auto logged = m_log.Apply(m_options); !logged)
        return logged;
    if (!m_options.dataDir.empty())
        engine::DataFolder::SetRoot(m_options.dataDir);
    if (auto prefs = engine::DataFolder::Resolve(kPrefsFile); !prefs)
        engine::Log::Warning(prefs.error() + "; settings are kept in memory only");
    else if (auto opened = engine::Prefs::Open(*prefs); !opened)
        engine::Log::Warning(opened.error() + "; settings are kept in memory only");

    if (auto loading = ApplyLoadingSettings(); !loading)
        return loading;
    // A script that does not read fails before any window opens.
    Result<std::vector<ScriptStep>> steps = std::vector<ScriptStep>{};
    if (!m_options.script.empty())
        if (steps = LoadScript(m_options.script); !steps)
            return Error{steps.error()};

    m_engine = std::make_unique<engine::Engine>();
    TextHooks::InstallShaper();

    // Events are started even when headless, as PumpEvents polls SDL in both modes.
    auto sdl = SdlSubsystems::Start(m_options.headless ? SDL_INIT_EVENTS : SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!sdl)
        return Error{sdl.error()};
    m_sdl = std::move(sdl).value();

    int width = m_options.width;
    int height = m_options.height;
    if (!m_options.headless) {
        auto window = DesktopWindow::Create(kWindowTitle, width, height);
        if (!window)
            return Error{window.error()};
        // Taken before the move: ownership passes to m_target but the object stays where it is, so
        // the pointer remains valid.
        m_window = window->get();
        m_target = std::move(window).value();
        // A window manager may not grant the size asked for.
        width = m_window->width() > 0 ? m_window->width() : width;
        height = m_window->height() > 0 ? m_window->height() : height;
        engine::Log::Info("DesktopHost: drawing with the " + m_window->rendererName() + " renderer");
        m_window->FitRendererToWindow();
        engine::Application::SetUrlHandler(std::make_unique<SdlUrlHandler>());
        engine::Clipboard::SetBackend(std::make_unique<SdlClipboard>());
    } else if (!m_options.screenshot.empty() || !m_options.script.empty()) {
        // A headless run with neither a screenshot nor a script draws nothing, so it gets no
        // target.
        auto offscreen = OffscreenTarget::Create(width, height);
        if (!offscreen)
            return Error{offscreen.error()};
        m_target = std::move(offscreen).value();
    }
    // Gives the engine the size actually in use before the first scene is loaded.
    InputTranslator::Deliver(WindowResized{width, height});
    if (m_target)
        StartDrawing();
    if (!m_options.script.empty()) {
        // Made after StartDrawing so that m_fonts.get() is the opened library, or null when the
        // texts cannot be drawn. The callback redraws before saving, and can use m_target because
        // a script guarantees one in both modes.
        m_script = std::make_unique<ScriptRunner>(
            std::move(steps).value(), ScriptServices{[this](const std::filesystem::path& file) {
                                                         Draw();
                                                         return Screenshot::Save(m_target->renderer(), file);
                                                     },
                                                     m_fonts.get(),
                                                     {}});
    }

    AudioSetup::Install(m_options.headless);
    scenes::RegisterScenes();
    engine::SceneManager::LoadScene(static_cast<int>(net::SceneIndex::Loading));
    return {};
}

// Without the font the game still runs; its texts are just not drawn.
void DesktopHost::StartDrawing() {
    // m_fonts stays null on either failure, and the renderer is made regardless with that null
    // pointer, so Draw has one whenever there is a target.
    if (auto file = FontLibrary::FindDefault(); !file) {
        engine::Log::Warning("DesktopHost: DejaVu Sans not found (set " +
                             std::string(FontLibrary::kEnvironmentVariable) + "); texts are not drawn");
    } else if (auto fonts = FontLibrary::Open(*file, FontLibrary::FindPersian()); !fonts) {
        engine::Log::Warning(fonts.error() + "; texts are not drawn");
    } else {
        m_fonts = std::move(fonts).value();
        TextHooks::InstallMeasurer(*m_fonts);
    }
    m_renderer = std::make_unique<DrawListRenderer>(m_target->renderer(), m_fonts.get());
}

// ---------------------------------------------------------------------------------------------------
// Loop: one engine frame, then (with a window) its picture, at a steady rate.
// ---------------------------------------------------------------------------------------------------
// NOTE: a game's resolution request (Screen::SetResolution) changes no window here: on the desktop the
// window is the screen, sized by the player, and a fullscreen request would take the whole desktop.
void DesktopHost::Loop() {
    FramePacer pacer(kFramesPerSecond);
    while (!Finished()) {
        PumpEvents();
        m_engine->Frame();
        ++m_framesRun;
        if (m_window) {
            Draw();
            m_window->Present();
        }
        // After the frame and its picture, so a step sees the results of the frame just run.
        if (m_script)
            m_script->Advance();
        // Asked again to skip the wait after the last frame: with --frames 1, m_framesRun is now 1
        // and the loop ends at once.
        if (!Finished())
            pacer.Wait();
    }
}

bool DesktopHost::Finished() const {
    return engine::Application::isQuitting() || (m_options.frames && m_framesRun >= *m_options.frames) ||
           (m_script && m_script->state() != ScriptRunner::State::Running);
}

void DesktopHost::PumpEvents() {
    if (m_window)
        InputTranslator::FollowFocus();
    SDL_Event event;
    // The whole queue is drained before the engine's frame, so that frame sees the input that
    // arrived since the last one.
    while (SDL_PollEvent(&event)) {
        // Read per event: a resize changes how later fingers scale.
        auto translated = InputTranslator::Translate(event, engine::ui::Canvas::screenSize());
        if (!translated)
            continue;
        InputTranslator::Deliver(*translated);
        if (m_window && std::holds_alternative<WindowResized>(*translated))
            m_window->FitRendererToWindow();
    }
}

void DesktopHost::Draw() {
    m_worldList.Clear();
    engine::world::WorldDrawList::Build(m_worldList);
    engine::ui::DrawListBuilder::Build(m_drawList);
    m_renderer->Render(m_worldList, m_drawList);
}

// ---------------------------------------------------------------------------------------------------
// Outputs. Nothing changes between the end of the last frame and here, so drawing again gives the
// last frame's picture.
// ---------------------------------------------------------------------------------------------------
Result<void> DesktopHost::WriteOutputs() {
    if (!m_options.screenshot.empty()) {
        // SDL leaves the back buffer undefined once it has been presented, so with a window the
        // last picture cannot simply be read back. The screenshot option guarantees m_target in
        // both modes.
        Draw();
        if (auto saved = Screenshot::Save(m_target->renderer(), m_options.screenshot); !saved)
            return saved;
    }
    if (!m_options.dumpTree.empty())
        if (auto written = TreeDump::Write(m_options.dumpTree); !written)
            return written;
    return {};
}

} // namespace morvik::desktop
