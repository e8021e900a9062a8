#pragma once

// Keeps the display and the machine awake while a request is in force. Each call reports whether
// it took effect; a failed call changes nothing and is not retried by the caller.
class PowerBackend {
public:
    virtual ~PowerBackend() = default;

    virtual bool inhibit() = 0;
    virtual bool release() = 0;

    // The backend of the process: the installed one, else the desktop's screen-saver service
    // (created on first use).
    static PowerBackend* instance();
    // Tests install their counting backend; nullptr returns to the desktop one. The caller keeps
    // ownership.
    static void setInstance(PowerBackend* backend);
};
