#pragma once

// The font files and font sizes of the interface. UI thread.

#include <string>

namespace zorvic {

namespace QVFontName {
// The same in every language.
std::string getRegularSystem();
std::string getBoldSystem();
std::string getItalicSystem();
// Chosen by the interface language of the moment.
std::string getRegularTTF();
std::string getBoldTTF();
std::string getItalicTTF();
}  // namespace QVFontName

// 20, 24, 28, 32, 36, 40 and 48 design points.
namespace QVFontSize {
float geXXS();
float getXS();
float getS();
float getM();
float getL();
float getXL();
float getXXL();
}  // namespace QVFontSize

}  // namespace zorvic
