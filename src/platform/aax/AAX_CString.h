#pragma once

#include "platform/aax/Interfaces.h"

#include <string>

/// A text for the other side to fill in.
class AAX_CString final : public AAX_IString {
public:
    void Set(const char* newText) override { text = newText ? newText : ""; }
    const char* Get() const { return text.c_str(); }

private:
    std::string text;
};
