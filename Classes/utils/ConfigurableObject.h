#pragma once

/// Base of everything that keeps values from GameConfig: it is told of each new document for as long as it lives.
class ConfigurableObject {
public:
    ConfigurableObject();
    ConfigurableObject(const ConfigurableObject&) = delete;
    ConfigurableObject& operator=(const ConfigurableObject&) = delete;
    virtual ~ConfigurableObject();

    /// Called between two frames, once the new values are in place.
    virtual void onConfigChanged() = 0;
};
