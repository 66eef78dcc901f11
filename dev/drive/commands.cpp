/*
 * Fills a driver's command table; `help` reads that table when it runs, so it also lists commands
 * that were added later, and then the statements of the script language.
 */
#include "dev/drive/commands.h"

#include "dev/drive/driver.h"
#include "dev/drive/script.h"

namespace orvane {

void AddCommands(Driver& driver) {
  driver.AddCommand({"help", 0, 0, [&](const ScriptLine&) {
                       for (const auto& [name, command] : driver.commands()) driver.Print(command.usage);
                       for (const std::string& usage : Script::Usages()) driver.Print(usage);
                     }});
  AddTimeCommands(driver);
  AddTouchCommands(driver);
  AddStateCommands(driver);
  AddScreenCommands(driver);
  AddBoardCommands(driver);
}

}  // namespace orvane
