/*
 * Appends typed text to an input, cutting it between whole characters where a limit applies.
 */
#include "platform/typing.h"

#include "platform/utf8.h"

namespace lyo::platform {

void typeInto(TextInput& input, std::string_view typed) {
  if (input.maxLengthOn) {
    std::string_view refused = typed;
    // A text already at or over the limit takes nothing more, and is not shortened.
    for (auto length = std::ssize(decodeUtf8(input.text)); length < input.maxLength && !refused.empty(); ++length) {
      takeCharacter(refused);
    }
    typed.remove_suffix(refused.size());
  }
  input.text = input.text.string().append(typed);
}

}  // namespace lyo::platform
