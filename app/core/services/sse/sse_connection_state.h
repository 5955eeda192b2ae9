#pragma once

// Where the event-stream connection stands.
enum class SseConnectionState {
    idle,       // never connected
    connecting, // request under way
    connected,  // a 2xx reply is streaming
    waiting,    // a reconnect pause is running
    givenUp,    // every reconnect attempt used; only connect() starts again
    stopped,    // disconnect(), or the network went away
    closed,     // close(): nothing starts again
};
