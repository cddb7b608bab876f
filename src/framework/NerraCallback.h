#pragma once

#include <span>

enum class HostInterface { None, VST2, VST3, RTAS, AU, AAX, Nerra };

/// What the framework asks of the host. Each wrapper overrides what its interface offers.
class NerraCallback {
public:
    static constexpr float kUnknownTempo = 10.0f;

    virtual void requestIdle() {}
    virtual bool getHostVendorString(std::span<char> /*out*/) { return false; }
    virtual bool getHostProductString(std::span<char> /*out*/) { return false; }
    virtual int getHostVendorVersion() { return -1; }
    virtual bool updateDisplay() { return false; }
    virtual bool ioChanged() { return false; }
    virtual bool setInputChannelCount(int /*channels*/) { return false; }
    virtual bool setOutputChannelCount(int /*channels*/) { return false; }

    /// [main] The first call comes while the plug-in is still being created.
    virtual bool setLatency(int /*samples*/) { return false; }

    /// [gui] An edit gesture in the editor, for the host to record.
    virtual bool beginEdit(int /*hostIndex*/) { return false; }
    virtual bool endEdit(int /*hostIndex*/) { return false; }
    virtual void performEdit(int /*hostIndex*/, float /*normalized*/) {}

    virtual float getHostTempo() { return kUnknownTempo; }
    virtual HostInterface getInterfaceType() { return HostInterface::None; }
    virtual void parametersChanged() {}

protected:
    ~NerraCallback() = default;
};
