// The colours that many screens use. One that a single screen needs is named in that screen.
#pragma once

#include "layout_model/colour.h"

namespace lyo::colour {

// Equal to a default Colour, so naming it where no colour was given changes nothing.
inline constexpr Colour white{255, 255, 255};
inline constexpr Colour black{0, 0, 0};

// Plain text
inline constexpr Colour slateText{82, 91, 104};
// Differs from slateText only in green, 92 against 91. Merging the two would alter the colour of
// every layout that uses this one.
inline constexpr Colour slateTextTwin{82, 92, 104};
inline constexpr Colour charcoalText{50, 55, 59};
inline constexpr Colour darkBrownText{78, 60, 42};
inline constexpr Colour midBrownText{127, 78, 45};
inline constexpr Colour chestnutText{129, 56, 13};
inline constexpr Colour ochreText{160, 108, 49};
inline constexpr Colour darkRedText{144, 31, 31};
inline constexpr Colour offWhiteText{254, 250, 239};
inline constexpr Colour creamText{255, 241, 196};
inline constexpr Colour ivoryText{250, 240, 215};
inline constexpr Colour beigeText{247, 231, 196};
inline constexpr Colour paleBlueText{204, 217, 239};
// Red is one higher than in paleBlueText and blue is 11 lower, 228 against 239, which makes it the
// greyer of the two.
inline constexpr Colour paleBlueGreyText{205, 217, 228};

// Values and headings
inline constexpr Colour valueBlue{48, 128, 198};
// Darker than valueBlue in all three channels, with the same order of strength: blue, green, red.
inline constexpr Colour deepValueBlue{38, 105, 168};
inline constexpr Colour gainGreen{44, 134, 63};
inline constexpr Colour gradeGreen{39, 175, 39};
inline constexpr Colour lightGreen{133, 244, 138};
inline constexpr Colour headingGold{239, 210, 97};
inline constexpr Colour highlightYellow{246, 214, 0};
inline constexpr Colour brightYellow{255, 255, 0};
inline constexpr Colour alertRed{255, 0, 0};

// Button captions
inline constexpr Colour plumCaption{144, 66, 83};
inline constexpr Colour navyCaption{47, 76, 124};
inline constexpr Colour bronzeCaption{115, 82, 43};
inline constexpr Colour emptyCaptionGrey{65, 65, 70};

// Fills, outlines and tints
inline constexpr Colour umber{67, 54, 49};
inline constexpr Colour editorBlue{150, 200, 255};
// About a tenth of full brightness, 26 of 255; darkGrey below has about three tenths, 77 of 255.
inline constexpr Colour nearBlack{26, 26, 26};
inline constexpr Colour darkGrey{77, 77, 77};

}  // namespace lyo::colour
