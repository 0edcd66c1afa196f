// The pictures that many screens use.
#pragma once

#include "layout_model/describe/picture.h"

namespace lyo::picture {

// Frames and backdrops
inline constexpr Picture windowFrame = "common_/bg_2.png"_frame;
inline constexpr Picture dialogBackdrop = "common_/bg_tip_common.png"_frame;
// The prefix is part of the name: common_ and common_2 are different folders, and a name under the
// wrong one asks for a different frame.
inline constexpr Picture largeDialogBackdrop = "common_2/bd_window.png"_frame;
inline constexpr Picture innerBackdrop = "common_/bg_big_common.png"_frame;
inline constexpr Picture darkInnerBackdrop = "common_2/common2_bg.png"_frame;
inline constexpr Picture translucentBackdrop = "common_/tips/tips_bg_alpha.png"_frame;
inline constexpr Picture tipsBackdrop = "common_2/tipsbg.png"_frame;
inline constexpr Picture rowBackdrop = "common_/msg_bg.png"_frame;
inline constexpr Picture blueBar = "common_2/bg_item_txt1.png"_frame;
inline constexpr Picture columnBackdrop = "common_2/bg_tip_right.png"_frame;
inline constexpr Picture itemRowBackdrop = "common_/bg_item_common.png"_frame;
inline constexpr Picture titleStrip = "common_/bg_title_big.png"_frame;
inline constexpr Picture headerBar = "common_/bg_tip_head.png"_frame;
inline constexpr Picture namePlate = "common_/common_name_bg.png"_frame;
inline constexpr Picture powerBanner = "common_/zhanli_bg.png"_frame;
inline constexpr Picture sectionPlate = "common_/small_title_bg.png"_frame;

// Ornaments and lines
inline constexpr Picture bigFlower = "common_2/flower1.png"_frame;
inline constexpr Picture smallFlower = "common_2/flower2.png"_frame;
inline constexpr Picture cornerOrnament = "common_/slide.png"_frame;
inline constexpr Picture splitLine = "common_/common_split.png"_frame;
inline constexpr Picture headingLine = "common_/title_split.png"_frame;
inline constexpr Picture bullet = "common_/t_icon.png"_frame;

// Tabs
inline constexpr Picture tabColumn = "common_2/bg_tab.png"_frame;
inline constexpr Picture sideTab = "common_/scroll_menu/menu_bg_normal5.png"_frame;
// Forms a pair with sideTab: the two names differ only in normal and select and share the number
// 5. Replace both together, or a tab changes its style when it is selected.
inline constexpr Picture sideTabSelected = "common_/scroll_menu/menu_bg_select5.png"_frame;

// Controls
inline constexpr Picture closeButton = "common_/btn_break.png"_frame;
// A different picture from closeButton and not another state of it, so exchanging them changes how
// a screen looks.
inline constexpr Picture alternateCloseButton = "common_/btn_close.png"_frame;
inline constexpr Picture helpButton = "common_/question.png"_frame;
inline constexpr Picture confirmButton = "common_2/btn_01.png"_frame;
inline constexpr Picture cancelButton = "common_2/btn_02.png"_frame;
inline constexpr Picture yellowButton = "common_/btn_yellow_normal.png"_frame;
inline constexpr Picture smallYellowButton = "common_/btn_yellow_small.png"_frame;
inline constexpr Picture pinkButton = "common_/btn_pink_normal.png"_frame;
inline constexpr Picture blueButton = "common_/btn_blue_normal.png"_frame;
inline constexpr Picture plusButton = "common_/add_btn.png"_frame;
inline constexpr Picture minusButton = "common_/btn_reduce.png"_frame;
inline constexpr Picture checkBox = "common_/checkbox_bg.png"_frame;
inline constexpr Picture largeCheckBox = "common_2/check_box_bg.png"_frame;
// Separate from the boxes above because the builder fills the mark of a check box, crossTexture,
// apart from the box itself, texture.
inline constexpr Picture tick = "common_/select_btn.png"_frame;
inline constexpr Picture sliderBar = "common_/slider.png"_frame;

// Icons
inline constexpr Picture ingot = "common_/yuanbao.png"_frame;
inline constexpr Picture coin = "common_/coin.png"_frame;
inline constexpr Picture sampleSkillIcon = "common_/fabao_icon/fabao_1.png"_frame;
// The one icon in this group written with _file and not _frame. In the builder, a picture without
// a sheet becomes a file texture and loads nothing first.
inline constexpr Picture moneyIcon = "vorpa_res/icon/money/s1.png"_file;
inline constexpr Picture redDot = "common_/new_notice.png"_frame;
inline constexpr Picture largeArrow = "common_2/arrow_02.png"_frame;
inline constexpr Picture gainArrow = "common_/prop_add_arrow.png"_frame;
// The spelling buleArrow is part of the frame's name. Correcting it here alone would ask for a
// frame of another name.
inline constexpr Picture blueArrow = "common_2/common2_buleArrow.png"_frame;

/// Eight screens take the blue arrow after a load of the first common sheet, not of its own.
inline constexpr PicturePaths blueArrowViaFirstSheetPaths{blueArrow.path(), windowFrame.sheet()};
// Keeps the path of blueArrow, and so names the same frame, but reports the sheet of windowFrame,
// which is the one takeTexture then loads. Using blueArrow in its place would change which sheet a
// layout asks the cache for.
inline constexpr Picture blueArrowViaFirstSheet{blueArrowViaFirstSheetPaths};

// Digit strips
inline constexpr Picture powerDigits = "vorpa_res/ui/fonteffect/fightnewnum.png"_file;
// A strip does not say how large its digits are. Each DigitLabel takes its cell from its own
// description, so whoever swaps one strip for another must check the cell in every layout that
// uses it.
inline constexpr Picture smallPowerDigits = "vorpa_res/ui/fonteffect/fightvaluenumber_s.png"_file;
inline constexpr Picture gainDigits = "vorpa_res/ui/fonteffect/add.png"_file;

// What the editor shows where no picture was chosen
inline constexpr Picture placeholder = "Default/ImageFile.png"_file;
// Buttons and check boxes take their disabled look from a field of its own, disabledPicture, so
// this is a separate file from placeholder.
inline constexpr Picture disabledPlaceholder = "Default/Button_Disable.png"_file;

}  // namespace lyo::picture
