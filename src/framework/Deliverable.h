#pragma once

#include <cstdint>
#include <memory>

class CInsertFX;

/// All that sets one plug-in library apart from the others.
struct Deliverable {
    const char* name = "";
    int32_t uniqueId = 0;                                    ///< see Core::fourCC
    std::unique_ptr<CInsertFX> (*createEffect)() = nullptr;  ///< see EffectFactory.h
    bool hasSideChainInput = false;
    bool hasOutputLimiterStage = true;
};

/// Defined once in every library, in its folder of src/deliverables.
extern const Deliverable kDeliverable;

inline const char* getPluginName() {
    return kDeliverable.name;
}

inline int32_t getPluginUniqueId() {
    return kDeliverable.uniqueId;
}

inline bool hasSideChainInput() {
    return kDeliverable.hasSideChainInput;
}
