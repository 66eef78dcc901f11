/*
 * Drives a text field and a dropdown with simulated taps, typing and keys, and checks UTF-8
 * decoding on its own. Input goes into the shared Input singleton, Frame() lets the widgets take
 * it, and the tests then read labels, stored text and event callbacks.
 */
#include <gmock/gmock.h>

#include "engine/core/utf8.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text_field.h"
#include "tests/support/input_test.h"

namespace orvane {
namespace {

using testing::ElementsAre;

TEST(Utf8Test, KeepsGoodTextAndReplacesMalformedBytes) {
  // Each bad byte costs one replacement character: the cut-off \xe4\xbd gives two, while \xe4z
  // gives one and keeps the z.
  const std::pair<std::string_view, std::string_view> cases[] = {{"aé你😀", "aé你😀"},    {"\xe4\xbd", "��"},
                                                                 {"\xe4z", "�z"},         {"\xc0\xaf", "��"},
                                                                 {"\xed\xa0\x80", "���"}, {"\xff", "�"}};
  for (const auto& [bytes, expected] : cases) {
    std::string text;
    for (size_t offset = 0; offset < bytes.size();) AppendUtf8(text, NextCodePoint(bytes, offset));
    EXPECT_EQ(text, expected);
  }
}

class TextFieldTest : public InputTest {
 protected:
  void Type(std::string text) {
    Input::Instance().TypeText(std::move(text));
    Frame();
  }

  void Press(std::initializer_list<EditKey> keys) {
    for (const EditKey key : keys) Input::Instance().PressKey(key);
    Frame();
  }

  Node& box_ = *Group(root(), "field").Size(600, 100);
  Label& shown_ = Group(box_, "text").Fill()->Add<Label>(TextStyle{}.Left());
  Label& hint_ = Group(box_, "hint").Fill()->Add<Label>(TextStyle{}, "Name");
  TextField& field_ = box_.Add<TextField>(shown_, hint_);
};

TEST_F(TextFieldTest, EditsByCharactersWithinItsLimitAndFilter) {
  field_.SetMaxLength(5);
  field_.SetFilter([](char32_t character) { return character != U'!'; });
  Type("unheard");
  Tap({0, 0});
  // The filter lets the newline through, yet the field drops it. Six characters remain, so the
  // limit of five, counted in characters and not bytes, cuts the c.
  Type("я!\n你好abc");
  EXPECT_EQ(field_.text(), "я你好ab");
  EXPECT_FALSE(hint_.node().active());

  // Backspace at the start and Delete at the end do nothing. Between them 你 and 好 go, so é lands
  // after я; the last Backspace takes the a from яéab.
  Press({EditKey::kHome, EditKey::kBackspace, EditKey::kRight, EditKey::kDelete, EditKey::kRight, EditKey::kBackspace});
  Type("é");
  Press({EditKey::kEnd, EditKey::kDelete, EditKey::kLeft, EditKey::kBackspace});
  EXPECT_EQ(shown_.text(), "яéb");
}

TEST_F(TextFieldTest, ShowsACompositionWithoutTakingIt) {
  field_.SetText("a");
  field_.Focus();
  Input::Instance().Compose("ni");
  // During a composition these keys must change neither the stored text nor the focus.
  Press({EditKey::kBackspace, EditKey::kEnter});
  EXPECT_EQ(shown_.text(), "ani");
  EXPECT_EQ(field_.text(), "a");
  Type("你");
  EXPECT_EQ(shown_.text(), "a你");
}

TEST_F(TextFieldTest, GivesUpTheKeyboardOnEnterATapElsewhereOrHiding) {
  std::vector<std::string> heard;
  field_.on_submit.Add(box_, [&](const std::string&) { heard.push_back("submit"); });
  field_.on_edit_end.Add(box_, [&](const std::string&) { heard.push_back("end"); });
  // Hiding comes last because each round starts by tapping the box. Only Enter adds a submit,
  // ahead of its end.
  for (const Callback& ending :
       std::vector<Callback>{[&] { Press({EditKey::kEnter}); }, [&] { Tap({0, 500}); }, [&] { box_.Hide(); }}) {
    Tap({0, 0});
    Tap({0, 0});
    EXPECT_TRUE(Input::Instance().text_input_area());
    ending();
    EXPECT_FALSE(Input::Instance().text_input_area());
  }
  EXPECT_THAT(heard, ElementsAre("submit", "end", "end", "end"));
}

using DropdownTest = InputTest;

TEST_F(DropdownTest, OpensOverEverythingAndOnTheScreen) {
  const Vec2 place{0, -1000};
  Node& box = *Group(root(), "choice").Size(400, 100).At(place);
  // Added after the dropdown's box and hittable, this node would catch the option tap if the list
  // opened beneath it.
  Group(root(), "later").Size(1000, 1800).Hittable();
  Label& caption = box.AddChild("caption").Add<Label>(TextStyle{});
  auto& dropdown = box.Add<Dropdown>(DropdownLook{.caption = caption});
  dropdown.SetOptions({"open", "closed", "private"});
  std::vector<int> changes;
  dropdown.on_changed.Add(box, [&](int index) { changes.push_back(index); });

  Tap(place);
  Tap(box.FindDeep("option2")->canvas_position());
  EXPECT_EQ(caption.text(), "private");
  Tap(place);
  // The list has to open upwards from a box this low.
  EXPECT_GT(box.FindDeep("option2")->canvas_position().y, place.y);
  Tap({400, 800});
  EXPECT_FALSE(dropdown.is_open());
  EXPECT_THAT(changes, ElementsAre(2));
}

}  // namespace
}  // namespace orvane
