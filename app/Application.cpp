#include "app/Application.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <random>
#include <thread>

#include "app/FrameLimiter.h"
#include "app/FramePace.h"
#include "app/FrameStepper.h"
#include "app/InputScript.h"
#include "app/Options.h"
#include "app/Platform.h"
#include "app/PlatformEvents.h"
#ifndef __EMSCRIPTEN__
#include "app/ReplayCheck.h"
#endif
#include "app/RunReport.h"
#include "app/ServiceCommand.h"
#include "app/StoreCommand.h"
#include "app/UiDump.h"
#include "app/UserPath.h"
#include "app/replay/ReplayFile.h"
#include "app/replay/ReplayPlayer.h"
#include "app/replay/RunRecorder.h"
#include "app/replay/VerifyCommand.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioFactory.h"
#include "engine/core/AssetError.h"
#include "engine/core/Log.h"
#include "engine/core/QuitRequest.h"
#include "engine/loop/FrameLoop.h"
#include "engine/net/HttpWorker.h"
#include "engine/net/TimeServer.h"
#include "engine/core/InputRandom.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderServer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/services/InAppService.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StorePaths.h"
#include "engine/tween/TweenManager.h"
#include "game/core/EndlessRun.h"
#include "game/core/GameInfo.h"
#include "game/core/LevelManager.h"
#include "game/core/Logic.h"
#include "game/core/PendingChanges.h"
#include "game/core/PendingJournal.h"
#include "game/core/RunTimeLoader.h"
#include "game/core/SceneNames.h"
#include "game/core/Wallet.h"
#include "game/menu/TimeManager.h"
#include "game/scenes/GameSetup.h"
#include "game/services/GameServiceLink.h"
#include "game/services/RunResults.h"
#ifndef __EMSCRIPTEN__
#include "service/BoardStore.h"
#include "service/GameService.h"
#endif

namespace brawler {
namespace {

std::atomic<bool> g_stop{false};

void OnSignal(int) { g_stop = true; }

using Clock = std::chrono::steady_clock;

// How long the end of a run waits for a busy save before it leaves what is still
// pending to the next start.
constexpr int kExitWaitMs = 2000;

double MillisecondsSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// One run of the game: backends installed, the first scene loaded, frames stepped
// until a stop condition, then the scene torn down the normal way.
class GameRun {
public:
    GameRun(Options o, std::optional<InputScript> script, std::optional<Replay> replay)
        : options_(std::move(o)), script_(std::move(script)) {
        if (replay) player_.emplace(std::move(*replay));
    }

    // The run is played with the shared boards on: its fights are recorded, and
    // each result goes to the service with the replay of the fight that reached it.
    void RecordForService() { forService_ = true; }

    bool Begin() {
        // Listening before the first scene loads, which may be the run's first fight.
        if (options_.record || forService_)
            recorder_.emplace(options_.seed.value_or(0), options_.ads.value_or(options_.headless ? "finish" : ""));
        RunResults::RecordReplays(recorder_.has_value());
        if (!Setup()) return false;
        start_ = Clock::now();
        coinsBefore_ = Wallet::Balance();
        return true;
    }

    // One frame, unless the run is over.
    bool Next() {
        if (ShouldStop()) return false;
        Frame();
        return true;
    }

    int End() {
        // Ending the program tears the scene down as a scene change would, so the
        // coin counter credits what is pending and nothing is lost.
        FillReport();
        bool written = !options_.uiDump || UiDump::Write(*options_.uiDump);
        if (screenshotFailed_) written = false;
        if (recorder_) recorder_->RunEnds();
        world_->Clear();
        engine::TweenManager::Clear();
        SavePending();
        report_.coins = Wallet::Balance();
        report_.coinDelta = report_.coins - coinsBefore_;
        report_.currentLevel = LevelManager::CurrentLevel();
        report_.endlessWave = EndlessRun::Wave();
        report_.wallSeconds = MillisecondsSince(start_) / 1000.0;
        if (recorder_) recorder_->RunEnded();
        // A headless run ends right after its result: what it queued for the game
        // service goes now rather than at the next start.
        if (options_.headless) GameServiceLink::SendQueued(*world_);
        Shutdown();
        if (options_.report && !report_.Write(*options_.report)) written = false;
        if (options_.record && !SaveRecording()) written = false;
        // Every write the run made to the save is committed by now; a file it could not
        // write fails it as a path the command line refused would have.
        return written ? 0 : 2;
    }

private:
    bool Setup() {
        const bool windowed = !options_.headless;
        // Headless, SDL is not started (nor, on the desktop, even loaded): there are no
        // events to take, and an offscreen renderer needs none of its subsystems.
        if (windowed) {
            Platform::PrepareSdl();
            const Uint32 flags = SDL_INIT_EVENTS | SDL_INIT_TIMER | SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_GAMECONTROLLER;
            if (SDL_Init(flags) != 0) {
                std::cerr << "brawler: cannot start SDL: " << SDL_GetError() << '\n';
                return false;
            }
            sdlStarted_ = true;
            auto renderer = engine::SdlRenderer::CreateWindowed("Tarnwick Brawler");
            if (!renderer) {
                std::cerr << "brawler: no window could be opened (" << SDL_GetError()
                          << "); try 'xvfb-run ./run' or './run --headless ...'\n";
                return false;
            }
            if (Platform::PacesFrames()) {
                const double rate = PaceFor(renderer->Window());
                limiter_.emplace(FrameLimiter::Real(rate, &PlatformEvents::WaitForEvent));
                // Game time follows the clock only without a fixed step, and a script,
                // a replay or the built-in player act on frames, not on the player.
                if (!options_.fixedDt && !options_.autoplay && !script_ && !player_) pace_.emplace(rate);
            }
            engine::RenderServer::Install(std::move(renderer));
            drawEveryFrame_ = true;
        } else if (options_.render || options_.screenshot) {
            auto renderer = engine::SdlRenderer::CreateOffscreen();
            if (!renderer) {
                std::cerr << "brawler: cannot create the offscreen renderer\n";
                return false;
            }
            engine::RenderServer::Install(std::move(renderer));
            drawEveryFrame_ = options_.render;
        } else {
            engine::RenderServer::Install(std::make_unique<engine::NullRenderer>());
        }
        engine::AudioBackend::Install(engine::CreateAudioBackend(options_.headless));
        // A replay brings its own input: the player's own clicks and keys are left out.
        events_.IgnorePlayerInput(player_.has_value());
        // A replay's own input is the only player (an earlier run in this program may
        // have left the built-in one on).
        if (player_) GameSetup::SetAutoplay("off");
        else if (options_.autoplay) GameSetup::SetAutoplay(*options_.autoplay);
        // Headless runs have nobody to close an advertisement: they watch it to the end.
        if (options_.ads) GameSetup::SetAdsOutcome(*options_.ads);
        else if (options_.headless) GameSetup::SetAdsOutcome("finish");
        ApplyServiceOptions(options_);
        dt_ = float(options_.fixedDt.value_or(1.0 / 60.0));
        fixedStep_ = options_.headless || options_.fixedDt.has_value();

        world_ = engine::FrameLoop::CreateWorld();
        engine::World& world = *world_;
        GameSetup::RegisterAll();
        std::string scene = options_.scene.value_or(SceneNames::kMainMenu);
        if (player_) {
            scene = ReplayPlayer::Start(player_->Recorded());
        } else if (options_.level) {
            // As the win dialog's next button does: the level at once, without the map.
            LevelManager::UnlockUpTo(*options_.level);
            LevelManager::ChoiceLevel(*options_.level);
            GameInfo::IsNew().Value(false);
            Logic::IsEndLess = false;
            scene = SceneNames::kGamePlay;
        }
        if (!engine::SceneManager::Has(scene)) {
            std::cerr << "brawler: unknown scene '" << scene << "'\n";
            return false;
        }
        TimeManager::SetServiceUrl(options_.timeUrl.value_or(""));
        // A signal ends even a frame that waits for the time or game service.
        engine::HttpWorker::SetAwaitAnswers(options_.headless, [] { return g_stop.load(); });
        engine::SceneManager::LoadNow(world, scene);
        RunTimeLoader::LoadManagers();
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        return true;
    }

    bool ShouldStop() {
        if (g_stop || events_.QuitRequested() || engine::QuitRequest::Requested()) return true;
        if (player_) return player_->Finished();
        if (options_.frames) return report_.Frames() >= *options_.frames;
        if (options_.seconds) return elapsed_ + 1e-9 >= *options_.seconds;
        if (options_.untilResult) {
            // A safety net against a run that can never end (10 minutes of game).
            // It also waits for the input script, which may still act on the dialog.
            const bool scriptDone = !script_ || script_->Finished();
            return (GameSetup::ResultSettled() && scriptDone) || elapsed_ > 600.0;
        }
        // Headless runs without a stop condition play ten seconds.
        return options_.headless && elapsed_ >= 10.0;
    }

    void Frame() {
        const auto frameStart = Clock::now();
        float dt = dt_;
        if (player_) {
            dt = player_->FrameTime();
        } else if (!fixedStep_) {
            dt = float(std::chrono::duration<double>(frameStart - lastFrame_).count());
            dt = std::clamp(dt, Replay::kMinFrameTime, Replay::kMaxFrameTime);
            if (report_.Frames() == 0) dt = dt_;
        }
        lastFrame_ = frameStart;
        if (recorder_) recorder_->BeginFrame(dt);
        FrameStepper::Step(*world_, dt, [this] {
            events_.Pump();
            if (script_) script_->Feed(elapsed_);
            if (player_) player_->FeedFrame();
            // F11 (or Alt+Enter), from the keyboard or a script.
            if (engine::Input::KeyDown(engine::Key::F11)) engine::RenderServer::Current().ToggleFullscreen();
        });
        if (recorder_) recorder_->EndFrame();
        elapsed_ += dt;
        const bool screenshotDue = options_.screenshot && !screenshotTaken_ && options_.at && elapsed_ + 1e-9 >= *options_.at;
        // A minimised or hidden window shows nothing, so nothing is drawn.
        if ((drawEveryFrame_ && !events_.Hidden()) || screenshotDue) Draw();
        if (screenshotDue) TakeScreenshot();
        if (report_.Frames() == 0)
            report_.firstFrameAt = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
        report_.AddFrame(MillisecondsSince(frameStart));
        report_.gameSeconds = engine::Time::Now();
        if (limiter_) limiter_->EndFrame(pace_ ? pace_->Next(MillisecondsSince(start_) / 1000.0, events_.InputCame()) : 1);
    }

    // The display's refresh rate. Where the driver gives vsync, presenting already
    // waits for the display, and the limiter runs a little faster so that it never
    // makes a frame miss its refresh: it only catches a vsync that does not wait.
    static double PaceFor(SDL_Window* window) {
        SDL_DisplayMode mode{};
        const int display = window ? SDL_GetWindowDisplayIndex(window) : -1;
        const int refresh = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
        SDL_RendererInfo info{};
        SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr;
        // SDL's software renderer takes the vsync flag but never waits for a refresh.
        const bool vsync = renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
                           (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && std::string(info.name) != "software";
        const double rate = FrameLimiter::RateFor(refresh);
        engine::Log::Info("Frame pace " + std::to_string(int(rate)) + " Hz" + (vsync ? " (vsync)" : ""));
        return vsync ? rate * 1.1 : rate;
    }

    void Draw() {
        list_.Clear();
        engine::Color clear = engine::Color::Black();
        engine::SceneRenderer::Build(list_, clear);
        engine::RenderServer::Current().Render(list_, clear);
    }

    void TakeScreenshot() {
        if (!drawEveryFrame_ || screenshotTaken_) Draw();
        screenshotTaken_ = true;
        if (!engine::RenderServer::Current().SaveScreenshot(*options_.screenshot)) screenshotFailed_ = true;
    }

    void FillReport() {
        report_.scene = engine::SceneManager::ActiveScene();
        report_.result = GameSetup::Result();
        report_.kills = GameSetup::Kills();
        report_.level = GameSetup::Level();
        // A screenshot without --at shows the last frame, before the scene goes.
        if (options_.screenshot && !screenshotTaken_) TakeScreenshot();
    }

    // The replay of the run's last fight.
    bool SaveRecording() {
        std::string error = "the run played no fight";
        if (recorder_ && recorder_->Last() && ReplayFile::Save(*recorder_->Last(), *options_.record, error)) return true;
        std::cerr << "brawler: --record: " << error << '\n';
        return false;
    }

    // What the save could not take yet gets one last bounded wait; the report says
    // what is still pending, and the journal keeps it for the next start.
    void SavePending() {
        if (PendingChanges::Any()) PendingChanges::Retry(kExitWaitMs);
        report_.pending = PendingChanges::Any();
        report_.pendingCoins = PendingChanges::Coins();
        if (report_.pending)
            engine::Log::Warning("The save is still busy in another program: " + std::to_string(report_.pendingCoins) +
                                 " coins are pending; the next start saves them");
    }

    void Shutdown() {
        world_.reset();
        events_.CloseControllers();
        engine::AudioBackend::Install(nullptr);
        engine::RenderServer::Install(nullptr);
        if (sdlStarted_) SDL_Quit();
    }

    const Options options_;
    std::unique_ptr<engine::World> world_;
    std::optional<InputScript> script_;
    std::optional<ReplayPlayer> player_;
    std::optional<RunRecorder> recorder_;
    bool forService_ = false;
    PlatformEvents events_;
    std::optional<FrameLimiter> limiter_;
    std::optional<FramePace> pace_;
    RunReport report_;
    engine::DrawList list_;
    Clock::time_point lastFrame_ = Clock::now();
    Clock::time_point start_ = Clock::now();
    Wallet::Coins coinsBefore_ = 0;
    double elapsed_ = 0;
    float dt_ = 1.0f / 60.0f;
    bool fixedStep_ = true;
    bool drawEveryFrame_ = false;
    bool screenshotTaken_ = false;
    bool screenshotFailed_ = false;
    bool sdlStarted_ = false;
};

engine::SettingsStore& InstallStore(const Options& o) {
    const std::string path = o.store ? *o.store : engine::DefaultStorePath();
    auto sqlite = engine::SqliteStore::Open(path);
    // The desktop store keeps its own record in the same file, as a store keeps
    // it on its side.
    engine::InAppService::UseRecordFile(sqlite->InMemory() ? "" : sqlite->Path());
    sqlite->OnCommitted(Platform::SaveCommitted());
    PendingChanges::UseJournal(sqlite->InMemory() ? "" : PendingJournal::PathFor(sqlite->Path()));
    engine::SettingsStore::Install(std::move(sqlite));
    return engine::SettingsStore::Current();
}

// Serves the game service, the network time (and the web build, when given) until
// the process is told to stop.
int RunTimeServer(const Options& o) {
    engine::TimeServer server;
    if (o.timeServerWeb && !server.ServeWeb(*o.timeServerWeb)) {
        std::cerr << "brawler: time-server --web: no such folder " << *o.timeServerWeb << '\n';
        return 2;
    }
    const std::string db = o.serviceDb.value_or(
        "sqlite:" + (std::filesystem::path(engine::DefaultStorePath()).parent_path() / "service.db").string());
#ifndef __EMSCRIPTEN__
    // A page in a browser serves nothing: the game service is the desktop's.
    std::string error;
    std::shared_ptr<service::BoardStore> boards = service::BoardStore::Open(db, error);
    if (!boards) {
        std::cerr << "brawler: serve --db: " << error << '\n';
        return 1;
    }
    server.Mount(std::make_shared<service::GameService>(std::move(boards), ReplayCheck::Forked()));
#endif
    if (!server.Start(o.timeServerHost, o.timeServerPort)) {
        std::cerr << "brawler: time-server cannot listen on " << o.timeServerHost << ":" << o.timeServerPort << '\n';
        return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    const std::string address = "http://" + o.timeServerHost + ":" + std::to_string(server.Port());
    std::cout << "Time service listening on " << address << (o.timeServerWeb ? "/time" : "/")
              << " (answers UTC)" << (o.timeServerWeb ? ", web build at " + address + "/" : "")
              << ", game service at " << address << "/v1/ on " << db << std::endl;
    while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.Stop();
    return 0;
}

// Why one of the files the run is to write cannot be written, "" when all can.
// Asked before anything else, so a run is never played to the end only to lose them.
std::string OutputProblem(const Options& o) {
    const std::pair<const char*, const std::optional<std::string>&> outputs[] = {
        {"--report", o.report}, {"--ui-dump", o.uiDump}, {"--screenshot", o.screenshot}, {"--log", o.log},
        {"--record", o.record}};
    for (const auto& [flag, path] : outputs) {
        if (!path) continue;
        if (const std::string problem = UserPath::WriteProblem(*path); !problem.empty())
            return std::string(flag) + ": cannot write " + *path + ": " + problem;
    }
    return "";
}

// A recorded run needs to know its seed: one is drawn, as the clock would give.
void DrawSeed(Options& o) {
    o.seed = std::random_device{}() ^ std::uint64_t(Clock::now().time_since_epoch().count());
}

void Seed(std::uint64_t seed) {
    engine::Random::Seed(seed);
    // The built-in player's mashing follows the seed too, on a sequence of its own.
    engine::InputRandom::Seed(~seed);
}

int RunCommandLine(const std::vector<std::string>& args) {
    std::string error;
    auto options = ParseOptions(args, error);
    if (!options) {
        std::cerr << "brawler: " << error << '\n';
        return 2;
    }
    if (options->help) {
        std::cout << UsageText();
        return 0;
    }
    if (options->verbose) engine::Log::SetStderrMinimum(engine::LogLevel::Info);
    if (options->timeServer) return RunTimeServer(*options);
    if (const std::string problem = OutputProblem(*options); !problem.empty()) {
        std::cerr << "brawler: " << problem << '\n';
        return 2;
    }
    if (options->log && !engine::Log::OpenFile(*options->log)) {
        std::cerr << "brawler: cannot open the log file " << *options->log << '\n';
        return 2;
    }
    if (options->data) {
        if (!UserPath::IsFolder(*options->data)) {
            std::cerr << "brawler: --data: no such folder " << *options->data << '\n';
            return 2;
        }
        engine::Resources::SetRoot(*options->data);
    }
    if (options->record && !options->seed) DrawSeed(*options);
    if (options->seed) Seed(*options->seed);
    if (!options->storeCommand.empty()) {
        const std::string path = options->store ? *options->store : engine::DefaultStorePath();
        return RunStoreCommandAt(path, options->storeCommand, std::cout, std::cerr);
    }
    if (!engine::Resources::RootFound()) {
        std::cerr << "brawler: no assets folder found (looked beside the program and in the working folder); "
                     "give one with --data DIR\n";
        return 2;
    }
    if (options->verify) return VerifyCommand::Run(*options->verify, std::cout);
    std::optional<Replay> replay;
    if (options->replay) {
        replay = ReplayFile::Load(*options->replay, error);
        if (!replay) {
            std::cerr << "brawler: --replay: " << error << '\n';
            return 2;
        }
    }
    std::optional<InputScript> script;
    if (options->input) {
        script = InputScript::Load(*options->input, error);
        if (!script) {
            std::cerr << "brawler: " << error << '\n';
            return 2;
        }
    }
    // A replay is played on a save of its own, so the player's is never touched.
    if (replay) engine::SettingsStore::Install(std::make_unique<engine::MemoryStore>());
    else InstallStore(*options);
    if (options->serviceCommand && options->gameService && !options->gameService->empty())
        return PrintSharedBoards(*options->gameService, std::cout, std::cerr);
    if (options->serviceCommand) return RunServiceCommand(*options->serviceCommand, std::cout, std::cerr);
    // The address is a setting of the save: later runs without the flag keep it. A
    // replay played back sends nothing.
    if (options->gameService && !replay) GameServiceLink::SetServiceUrl(*options->gameService);
    const bool forService = !replay && !GameServiceLink::ServiceUrl().empty();
    if (forService && !options->seed) {
        DrawSeed(*options);
        Seed(*options->seed);
    }
    // Changes an earlier run left pending, and coins decided by a run that ended
    // before it could count them (a crash, a kill), are paid before anything else
    // looks at the balance.
    if (PendingChanges::Any()) PendingChanges::Retry(Wallet::kDecisionWaitMs);
    if (const Wallet::Coins settled = Wallet::SettleOwed(); settled > 0)
        engine::Log::Info("Paid " + std::to_string(settled) + " coins owed from an earlier run");
    try {
        auto run = std::make_shared<GameRun>(*options, std::move(script), std::move(replay));
        if (forService) run->RecordForService();
        if (!run->Begin()) return 1;
        return Platform::Run([run] { return run->Next(); }, [run] { return run->End(); });
    } catch (const engine::AssetError& e) {
        // Optional assets (a weapon, a wave) are skipped where they are loaded; what
        // gets here is one the game cannot go on without, such as a skeleton.
        std::cerr << "brawler: cannot go on without a required asset: " << e.what() << '\n';
        return 1;
    }
}

} // namespace

int RunApplication(int argc, char** argv) {
    // A path the system cannot take that still reaches a filesystem call is refused as
    // the command line refuses any other, never an abort.
    try {
        return RunCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::filesystem::filesystem_error& e) {
        std::cerr << "brawler: " << e.what() << '\n';
    } catch (const std::length_error& e) {
        std::cerr << "brawler: " << e.what() << '\n';
    }
    return 2;
}

} // namespace brawler
