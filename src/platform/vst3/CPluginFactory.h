#pragma once

#include "platform/vst3/Object.h"

#include <functional>
#include <vector>

namespace Vst3 {

/// Describes a library's classes to the host and creates their objects. Operations are [main].
class CPluginFactory : public Object<IPluginFactory3> {
public:
    /// Makes an object that holds one reference; null on failure.
    using CreateFunction = std::function<FUnknown*()>;

    explicit CPluginFactory(const PFactoryInfo& info) : factoryInfo(info) {}

    void registerClass(const PClassInfo2& info, CreateFunction create);

    Result getFactoryInfo(PFactoryInfo* info) override;
    int32_t countClasses() override { return static_cast<int32_t>(classes.size()); }
    Result getClassInfo(int32_t index, PClassInfo* info) override;
    Result getClassInfo2(int32_t index, PClassInfo2* info) override;
    Result getClassInfoUnicode(int32_t index, PClassInfoW* info) override;
    Result createInstance(const Uid* classId, const Uid* interfaceId, void** object) override;
    Result setHostContext(FUnknown*) override { return kNotImplemented; }

private:
    struct Class {
        PClassInfo2 info;
        CreateFunction create;
    };

    const PClassInfo2* findInfo(int32_t index);

    PFactoryInfo factoryInfo;
    std::vector<Class> classes;
};

}  // namespace Vst3
