#include "effects/equalizer/EqParameters.h"

using enum DisplayType;

// clang-format off
constinit const ParameterDefinition kEqParameterDefinitions[] = {
    // id                        long name     short name    min  max    initial default                  skew
    {"#FX#kPad%iFX%iEQ1_Freq",   "EQ1 Freq",   "EQ1 Freq.",  20,  18000, 220,    220,    kHostVisible,    30,  Hertz,          0},
    {"#FX#kPad%iFX%iEQ1_Gain",   "EQ1 Gain",   "EQ1 Gain",   -15, 15,    0,      0,      kHostVisible,    0,   Decibels,       1},
    {"#FX#kPad%iFX%iEQ1_Q",      "EQ1 Q",      "EQ1 Q",      0,   1,     0.2f,   0.2f,   kHostVisible,    0,   PercentOfRange, 2},
    {"#FX#kPad%iFX%iEQ1_Type",   "EQ1 Type",   "EQ1 Type",   0,   4,     0,      0,      kHiddenFromHost, 0,   Integer,        3},
    {"#FX#kPad%iFX%iEQ1_Enable", "EQ1 Enable", "EQ1 Enable", 0,   1,     1,      1,      kHiddenFromHost, 0,   Switch,         4},
    {"#FX#kPad%iFX%iEQ2_Freq",   "EQ2 Freq",   "EQ2 Freq.",  20,  18000, 1000,   1000,   kHostVisible,    30,  Hertz,          5},
    {"#FX#kPad%iFX%iEQ2_Gain",   "EQ2 Gain",   "EQ2 Gain",   -15, 15,    0,      0,      kHostVisible,    0,   Decibels,       6},
    {"#FX#kPad%iFX%iEQ2_Q",      "EQ2 Q",      "EQ2 Q",      0,   1,     0.2f,   0.2f,   kHostVisible,    0,   PercentOfRange, 7},
    {"#FX#kPad%iFX%iEQ2_Type",   "EQ2 Type",   "EQ2 Type.",  0,   4,     0,      0,      kHiddenFromHost, 0,   Integer,        8},
    {"#FX#kPad%iFX%iEQ2_Enable", "EQ2 Enable", "EQ2 Enable", 0,   1,     1,      1,      kHiddenFromHost, 0,   Switch,         9},
    {"#FX#kPad%iFX%iEQ3_Freq",   "EQ3 Freq",   "EQ3 Freq.",  20,  18000, 4000,   4000,   kHostVisible,    30,  Hertz,          10},
    {"#FX#kPad%iFX%iEQ3_Gain",   "EQ3 Gain",   "EQ3 Gain",   -15, 15,    0,      0,      kHostVisible,    0,   Decibels,       11},
    {"#FX#kPad%iFX%iEQ3_Q",      "EQ3 Q",      "EQ3 Q",      0,   1,     0.2f,   0.2f,   kHostVisible,    0,   PercentOfRange, 12},
    {"#FX#kPad%iFX%iEQ3_Type",   "EQ3 Type",   "EQ3 Type",   0,   4,     0,      0,      kHiddenFromHost, 0,   Integer,        13},
    {"#FX#kPad%iFX%iEQ3_Enable", "EQ3 Enable", "EQ3 Enable", 0,   1,     1,      1,      kHiddenFromHost, 0,   Switch,         14},
    {"#FX#kPad%iFX%iEQ4_Freq",   "EQ4 Freq",   "EQ4 Freq.",  20,  18000, 12000,  12000,  kHostVisible,    30,  Hertz,          15},
    {"#FX#kPad%iFX%iEQ4_Gain",   "EQ4 Gain",   "EQ4 Gain",   -15, 15,    0,      0,      kHostVisible,    0,   Decibels,       16},
    {"#FX#kPad%iFX%iEQ4_Q",      "EQ4 Q",      "EQ4 Q",      0,   1,     0.2f,   0.2f,   kHostVisible,    0,   PercentOfRange, 17},
    {"#FX#kPad%iFX%iEQ4_Type",   "EQ4 Type",   "EQ4 Typ.",   0,   4,     0,      0,      kHiddenFromHost, 0,   Integer,        18},
    {"#FX#kPad%iFX%iEQ4_Enable", "EQ4 Enable", "EQ4 Enable", 0,   1,     1,      1,      kHiddenFromHost, 0,   Switch,         19},
};
// clang-format on
