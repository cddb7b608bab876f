#pragma once

#include "framework/IIDConverter.h"

#include <initializer_list>

/// The text with each "%i" replaced by the next of the numbers. Nothing else in it has a meaning, so it may come
/// from a file.
std::string fillInNumbers(std::string_view text, std::initializer_list<int> numbers);

/// Moves stored ids to the pad and slot of the effect that reads them.
class CInserFXPPIDConverter : public IIDConverter {
public:
    /// A preset skips the ids that begin with an underscore: those of the plug-in's gains and limiter.
    CInserFXPPIDConverter(int padIndex, int fxSlot, bool skipUnderscore)
        : pad(padIndex), slot(fxSlot), skipsUnderscore(skipUnderscore) {}

    std::string convertId(std::string_view storedId) const override;

protected:
    /// The id that a table's id format has in this pad and slot.
    std::string numberedId(std::string_view idFormat) const { return fillInNumbers(idFormat, {pad + 1, slot}); }

private:
    int pad;
    int slot;
    bool skipsUnderscore;
};
