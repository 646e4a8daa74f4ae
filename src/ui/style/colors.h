/*
 * Supplies fixed colours as constexpr functions, each building its value from a red, green and
 * blue triple without an alpha. Because they can run at compile time, a result may initialise
 * another constant, as kLineColor does in lesson_panel.cpp. A constexpr function is implicitly
 * inline, so many source files can include the definitions. The functions share no state and can
 * be called in any order.
 */
#pragma once

// The palette of the whole interface. Every colour is opaque.

#include "engine/scene/color.h"

namespace zorvic::QVColor {

// clang-format off
constexpr Color getAzureTwo()           { return { 28, 170, 236}; }
constexpr Color getBananaYellow()       { return {255, 242,  74}; }
constexpr Color getBlueyGrey()          { return {149, 165, 178}; }
constexpr Color getCharcoalGrey()       { return { 59,  66,  86}; }
constexpr Color getCloudyBlueThree()    { return {181, 192, 201}; }
constexpr Color getCoolGreen()          { return { 52, 190,  91}; }
constexpr Color getDarkGreyBlue()       { return { 47,  64,  81}; }
constexpr Color getDarkSeaGreen()       { return { 21, 141,  77}; }
constexpr Color getDarkSkyBlueThree()   { return { 64, 143, 233}; }
constexpr Color getGolden()             { return {245, 202,   0}; }
constexpr Color getGoldenrod()          { return {255, 190,  10}; }
constexpr Color getGoldenrodTwo()       { return {251, 204,  10}; }
constexpr Color getGrapePurple()        { return { 56,  29,  84}; }
constexpr Color getIvory()              { return {253, 255, 205}; }
// The three light blue greys are not a graded series: their red values run 204, 191, 202 for the
// plain one, Two and Three, so the suffix says nothing about lightness.
constexpr Color getLightBlueGrey()      { return {204, 222, 235}; }
// Colours the divider lines of both LessonPanel and TaskDescriptionBaseScene, so a change here
// shows on both.
constexpr Color getLightBlueGreyThree() { return {202, 215, 224}; }
constexpr Color getLightBlueGreyTwo()   { return {191, 206, 217}; }
constexpr Color getLightEggplant()      { return {117,  56, 134}; }
constexpr Color getLightGold()          { return {255, 199,  82}; }
constexpr Color getLightGreyBlue()      { return {158, 182, 198}; }
constexpr Color getlightGreyBlueTwo()   { return {178, 186, 197}; }
// One step from getLightSkyBlueTwo in red and one in blue: 203 and 254 against 202 and 255.
constexpr Color getLightSkyBlue()       { return {203, 232, 254}; }
constexpr Color getLightSkyBlueTwo()    { return {202, 232, 255}; }
constexpr Color getOceanBlue()          { return {  5, 101, 170}; }
constexpr Color getPaleBlue()           { return {223, 231, 237}; }
constexpr Color getPaleGraySeven()      { return {245, 249, 252}; }
constexpr Color getPaleGrey()           { return {240, 246, 250}; }
constexpr Color getPaleGreyEight()      { return {241, 242, 246}; }
constexpr Color getPaleGreyFive()       { return {243, 246, 248}; }
constexpr Color getPaleGreyFour()       { return {230, 236, 242}; }
constexpr Color getPaleGreyThree()      { return {244, 247, 251}; }
constexpr Color getRustyRed()           { return {206,  39,  21}; }
constexpr Color getSage()               { return {123, 193,  93}; }
constexpr Color getSapphire()           { return { 48,  35, 174}; }
constexpr Color getSlate()              { return { 60,  79,  95}; }
constexpr Color getSoftBlue()           { return { 81, 161, 255}; }
// Differs from getSteelTwo by one step of red, 119 against 120.
constexpr Color getSteel()              { return {119, 135, 149}; }
constexpr Color getSteelTwo()           { return {120, 135, 149}; }
constexpr Color getSunYellow()          { return {255, 207,  39}; }
constexpr Color getTangerine()          { return {255, 144,   0}; }
constexpr Color getTomatoTwo()          { return {227,  64,  52}; }
// The face of the start button in LessonPanel.
constexpr Color getTurtleGreen()        { return {121, 194,  87}; }
constexpr Color getVeryLightBlueThree() { return {222, 235, 246}; }
constexpr Color getVeryLightBlueTwo()   { return {225, 232, 238}; }
constexpr Color getWaterBlue()          { return { 10, 123, 209}; }
// clang-format on

}  // namespace zorvic::QVColor
