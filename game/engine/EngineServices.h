#pragma once

namespace tvo {

class GameLogPort;
class TrackViewPort;
class ShellPort;
class MessageBoxPort;
class Random;
class TimerFactory;
struct EngineOptions;

// Everything outside the race state that the engine talks to. The main window implements
// the ports; tests pass recording doubles.
struct EngineServices {
    GameLogPort& log;
    TrackViewPort& view;
    ShellPort& shell;
    MessageBoxPort& messages;
    Random& random;
    TimerFactory& timers;
    const EngineOptions& options;
};

} // namespace tvo
