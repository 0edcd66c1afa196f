// One adoptable pet on the adoption page. The logic shows its model in "panel_pet_show", writes "text_pet_name", and
// hides the highlight and the head badges that do not apply.
#include "layout_model/describe.h"

namespace lyo::CutePet::SelectPetItem {

constexpr auto pet = siblings(
  image("image_bg", "async_ui/CutePet/pet_bg.png"_file).tag(731).size(412, 325).at(1.17, 49.88).anchor(0, 0),
  panel("panel_pet_show").tag(736).size(200, 200).at(109.05, 128.92).touch(),
  image("Image_1", "CutePet/title_bg.png"_frame).tag(1505).size(180, 29).at(207.26, 339.37),
  label("text_pet_name", "小狗狗", 18, colour::slateText).tag(737)
    .size(57, 21).at(205.7, 337.7).alignCentre().alignMiddle());

// The portrait of someone who has chosen this pet.
constexpr auto headBadge(Name name, std::string_view caption) {
  return panel(name).size(90, 80).touch().holds(
    image("headImagebg", "social/head_slot.png"_frame).size(78, 78).at(45, 53).scale(0.7).followXY().holds(
      image("headImage", "vorpa_res/icon/head/head_1.png"_file).size(83, 100).at(38, 37.8).scale(0.65)),
    image("Image_24", "marry/name_bg2.png"_frame).size(90, 26).at(45, 13).followX().nineSlice(34, 8, 36, 10).holds(
      label("text_pet_name_0", caption, 17, colour::slateText)
        .size(71, 20).at(45, 12).followXY().alignCentre().alignMiddle()));
}

constexpr auto tree = sizedRoot(412, 380).holds(
  panel("model").tag(3307).size(412, 380).touch().holds(
    pet,
    image("image_select", "CutePet/select_img.png"_frame).tag(738).size(736, 356).at(200.93, 201.58),
    button("btn_select", picture::confirmButton).tag(739)
      .size(98, 48).at(207.8, 24.1).nineSlice(15, 11, 67, 25).title("选择", 18, colour::plumCaption),
    headBadge("panel_my_select", "您的选择").at(297.45, 57.72).tags(976, 973, 974, 977, 978),
    headBadge("panel_marry_select", "伴侣选择").at(30.33, 56.63).tagsFrom(979)));

extern constexpr Layout Result{tree};

}  // namespace lyo::CutePet::SelectPetItem
