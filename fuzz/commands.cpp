// The input is what the user types, with the aliases, popups and events that they write.
#include "script/popups.h"
#include "support/client.h"
#include "support/scratch_folder.h"
#include "support/target.h"

namespace talvo {

// Starts a new client for each input, so nothing that one input defines reaches the next.
void Fuzz(std::string_view input) {
    TClient client;
    client.EnableEverything();
    // The client's usual answer to a question is this file name, so commands that ask for a file
    // find one with plain text, a command and a blank line.
    PutFile("notes.txt", "first line\n/me reads $1|/away\n\nlast line");
    Require(client.Library.Events.AddLevel("all"), "a level can be added");
    client.LogIn();

    // SetLines gets the whole list each time, so the aliases of earlier steps are passed along
    // with the new one.
    StringList aliases;
    client.AddStep("alias", [&](auto line) {
        aliases.emplace_back(line);
        client.Library.Aliases.SetLines(aliases);
    });
    StringList events;
    client.AddStep("event", [&](auto line) {
        events.emplace_back(line);
        client.Library.Events.SetLists("all", {"*!*@*"}, events);
    });
    client.AddStep("popup", [&](auto line) {
        for (const auto& item : ParsePopups({std::string(line)}))
            if (auto* window = client.Window())
                client.Interpreter.RunPopup(*window, item.Commands, window->NamesList().Users());
    });
    client.AddStep("key", [&](auto name) {
        if (auto* window = client.Window())
            client.Interpreter.RunKeyAlias(*window, name, window->NamesList().Users());
    });

    client.Play(input, [&](auto text) {
        for (const auto& line : SplitLines(text)) {
            // The window is looked up again for every line, since the line before may have closed
            // it.
            if (auto* window = client.Window())
                window->HandleInput(line);
            else
                client.Session.HandleInput(line);
        }
    });
}

} // namespace talvo
