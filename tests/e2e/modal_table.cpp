/*
 * Builds the table of modal dialogs that the modal test walks through, each with the moves that
 * lead to it, a part of its text and, where needed, its answer. Small factories turn control
 * names, typed lines and lines from ann into moves, which are stored and run later. Within a way,
 * a comma starts a new modal dialog, while + runs two moves on the same one. Moves look up their
 * windows when they run, so the table holds no pointer to a window.
 */
#include "e2e/modal_table.h"

#include "platform/files.h"
#include "platform/folders.h"

#include <QListWidget>
#include <QTest>

namespace talvo {

namespace {

// The move keeps just the pointer, so the name has to outlive the table, as a literal does.
Move Use(const char* control) {
    return [=](TModalScene&, QWidget& front) { Click(front, control); };
}

// Looks for the owner first, since tool windows share control names: AddBtn is both in UrlCatcher
// and in ChannelsFolderWindow, and a search from the form could find the wrong one.
Move Use(const char* owner, const char* control) {
    return [=](TModalScene&, QWidget& front) { Click(Control(front, owner), control); };
}

// Reads den when the move runs. The test joins the channel anew for each mishap and points den at
// the new window, so a window bound here would be stale by the second round.
Move InChannel(const char* control) {
    return [=](TModalScene& scene, QWidget&) { Click(*scene.den, control); };
}

Move InStatus(const char* control) {
    return [=](TModalScene& scene, QWidget&) { Click(*scene.status, control); };
}

Move Enter(const char* line) {
    return [=](TModalScene& scene, QWidget&) { Type(*scene.den, line); };
}

Move Write(const char* control, const char* text) {
    return [=](TModalScene&, QWidget& front) { Fill(front, control, text); };
}

Move Reply(QMessageBox::StandardButton button) {
    return [=](TModalScene&, QWidget& box) { dynamic_cast<QMessageBox&>(box).button(button)->click(); };
}

Move Option(const char* name) {
    return [=](TModalScene& scene, QWidget&) { scene.SwitchOn({name}); };
}

Move Level(const char* events) {
    return [=](TModalScene& scene, QWidget&) { scene.AddLevel("1", "*!*@*", events); };
}

Move Alias(const char* definition) {
    return [=](TModalScene& scene, QWidget&) {
        Click(scene.form, "Aliases1");
        Fill(Control(scene.form, "AliasWindow"), "Memo", definition);
        Click(Control(scene.form, "AliasWindow"), "SaveBtn");
    };
}

Move AnnSends(const char* line) {
    return [=](TModalScene& scene, QWidget&) { scene.ann->Send(line); };
}

/// What is offered is said to be at the IRC server's own port, which takes any caller.
Move AnnOffers(const char* request, int times = 1) {
    return [=](TModalScene& scene, QWidget&) {
        Type(*scene.den, "/set ctcp on");
        for (int count = 0; count < times; ++count)
            scene.ann->Send(Concat("PRIVMSG me :\1", request, " 2130706433 ", scene.server.Port(), " 9\1"));
        // AttendToOffer is content with the first offer, so when six are sent the ping comes
        // before it, to let the rest get through.
        scene.ann->Ping("me");
        scene.AttendToOffer();
    };
}

// Runs both parts on the same front, in order. The second may rely on what the first did, but it
// does not get a newly opened modal dialog as its front: that takes a separate entry in the way.
// Neither part may be empty, as calling an empty std::function throws.
Move operator+(Move first, Move second) {
    return [=](TModalScene& scene, QWidget& front) {
        first(scene, front);
        second(scene, front);
    };
}

// The scene holds the limit, so it outlasts the move and goes right before the step whose save is
// to fail. The test lifts it when the last dialog appears.
const Move FillDisk = [](TModalScene& scene, QWidget&) { scene.fullDisk.emplace(0); };
// The scene's own ann already holds the nick on this server, so a second login as ann runs into
// the conflict.
const Move LogInAsAnn = [](TModalScene& scene, QWidget&) {
    const TIdentity identity{
        .ServerPref = scene.server.Address(), .Name = "Ann", .EMail = "a@b", .Nick1 = "ann"};
    Click(scene.form.OpenServerWindow(DefaultProfileFile(), identity), "ConnectBtn");
};
const Move OpenIdleWindow = [](TModalScene& scene, QWidget&) {
    scene.form.OpenServerWindow(ConfigFile(scene.FreshName()), {});
};
// The file has a bitmap's name but plain text inside, so it can be chosen but not loaded. accept()
// is called through QDialog, where it is public, since QFileDialog makes it protected.
const Move ChooseNonBitmap = [](TModalScene&, QWidget& chooser) {
    EXPECT_TRUE(ReplaceFile("text.bmp", "text"));
    Fill(chooser, "fileNameEdit", FullPath("text.bmp"));
    dynamic_cast<QDialog&>(chooser).accept();
};
const Move SelectUrl = [](TModalScene& scene, QWidget&) {
    auto& list = Control<QListView>(scene.form, "UrlListBox");
    list.setCurrentIndex(list.model()->index(0, 0));
};
const Move MakeFile = [](TModalScene&, QWidget&) {
    EXPECT_TRUE(ReplaceFile(ProgramDirFile({}, "a.txt"), ""));
};
// The result is dropped because the file may be absent already, which is the wanted state.
const Move RemoveFile = [](TModalScene&, QWidget&) { std::ignore = DeleteFile(ProgramDirFile({}, "a.txt")); };
const Move DeleteByCommand = [](TModalScene& scene, QWidget&) {
    Type(*scene.den, "/filedel " + ProgramDirFile({}, "a.txt"));
};
const Move DamageOwnCard = [](TModalScene&, QWidget&) {
    EXPECT_TRUE(ReplaceFile(ProgramDirFile({}, "user.bio"), "not a card"));
};
const Move ClickPhoto = [](TModalScene&, QWidget& editor) {
    QTest::mouseClick(&Control(editor, "Photo"), Qt::LeftButton);
};
const Move SelectBans = [](TModalScene&, QWidget& list) {
    Control<QListWidget>(list, "BanListBox").selectAll();
};
// The test's server is already listening on this port, so the ident server cannot open it.
const Move TakeIdentPort = [](TModalScene& scene, QWidget& form) {
    Fill(Control(form, "IdentServerForm"), "PortEdit", Concat(scene.server.Port()));
};

const Move OfferFile = AnnOffers("DCC SEND a.txt");
// a.txt may be left over from an earlier round, and accepting would then bring up the question
// about an existing file. The parts are copied when these constants are initialised, so each has
// to be defined above its use.
const Move OfferNewFile = RemoveFile + OfferFile;
const Move OfferOldFile = MakeFile + OfferFile;
// Clearing the browser name is what makes GotoBtn complain later. The entry is announced before
// AddBtn is clicked, because the dialog blocks the click that opens it.
const Move AddUrl = [](TModalScene& scene, QWidget& form) {
    Click(form, "WorldWideWebLinks1");
    Fill(form, "BrowserName", "");
    scene.ExpectEntry("Add to List", "http://example.com/");
    Click(Control(form, "UrlCatcher"), "AddBtn");
};
const Move AddLevel = Use("Events1") + Use("EventsForm", "AddLevelBtn");

// A row gives name, text shown, way, preparation and answer, with {} to skip the preparation.
// FileExistsRename shows a long way: OfferOldFile creates a.txt and brings up the offer, AcceptBtn
// on the offer brings up the question about the existing file, and Yes on that opens the rename
// dialog, which is the one under test. The text of the dialogs on the way is not checked.
const TModal Table[] = {
    // The frame
    {"Connection", "Server Connection", {Use("Connect1")}},
    {"InvalidEMail", "Invalid email", {Use("Connect1"), Write("EmailEdit", "") + Use("ConnectBtn")}},
    {"SaveProfile", "Save profile", {Use("Connect1"), Use("SaveProfileBtn")}},
    {"LoadProfile", "Load profile", {Use("Connect1"), Use("LoadBtn")}},
    {"ServerList", "Servers", {Use("EditServerList1")}},
    {"ServerEntry", "Server", {Use("Connect1"), Use("EditServersBtn"), Use("AddBtn")}},
    {"ProfileNotSaved", "Error", {Use("Connect1"), FillDisk + Use("ConnectBtn")}},
    {"ServerListNotSaved", "Error", {Use("EditServerList1"), FillDisk + Use("CloseBtn")}},
    {"About", "About", {Use("About1")}},
    {"ToolbarNotSaved", "Error", {FillDisk + Use("ShowToolbar")}},

    // The server window
    {"Options", "Options", {Use("Options1")}},
    {"OptionsFont", "Font", {Use("Options1"), Use("DefaultChannelFontPanel")}},
    {"OptionsListEntry", "Add to List", {Use("Options1"), Use("AddBtn")}},
    {"OptionsNotSaved", "Error", {Use("Options1"), FillDisk + Use("OkBtn")}},
    {"UserModes", "User Mode", {InStatus("ModeBtn")}},
    {"Away", "Set Away", {InStatus("SetAway1")}},
    {"ListFilter", "Filter Channel List", {InStatus("ChannelListFilter1")}},
    {"PlacementNotSaved", "Error", {OpenIdleWindow + FillDisk + Use("WindowCloseItem")}},
    {"NickConflict", "Nickname Conflict", {LogInAsAnn}},

    // The channel window
    {"Topic", "for #den", {InChannel("SetChannelTopic1")}},
    {"TopicOfWindowOnTop", "for #den", {InChannel("KeeponTop1") + InChannel("SetChannelTopic1")}},
    {"ChannelModes", "Mode for #den", {InChannel("SetChannelMode1")}},
    {.Name = "BanList",
     .Shows = "Banlist",
     .Way = {Enter("/mode #den +b x!*@*") + InChannel("ShowChanneBanlist1")},
     .Answer = SelectBans + Use("UnbanBtn")},
    {"WindowFont", "Font", {InChannel("SetFont1")}},
    {"SizeNotSaved", "Error", {FillDisk + InChannel("SavesAsDefSize")}},
    {"KickReason", "Kick", {InChannel("KickMenuItem")}, Option("PromptForKickMsg")},
    {"KickConfirmation", "want to kick", {InChannel("KickMenuItem")}, Option("ConfirmKicks")},
    {"NotifyEntry", "Notify", {InChannel("NotifyUser1")}},
    {"AddUser", "Add to User List", {InChannel("Addtouserlist1")}, Level("")},

    // Commands and scripts
    {"AliasPrompt", "Parameter Input", {Enter("/ask")}, Alias("ask said $?|/me asked")},
    {"AliasFile", "Pick", {Enter("/ask")}, Alias("ask $FILE \"Pick\" *.bmp|/me asked")},
    {.Name = "EventPrompt",
     .Shows = "Parameter Input",
     .Way = {AnnSends("PRIVMSG #den :ask")},
     .Prepare = Level("ON TEXT:ask:#:$nick $?|/me asked"),
     .InParser = true},
    {"DeleteFile", "want to delete", {MakeFile + DeleteByCommand}},
    {"ProgramNotRun", "Unable to run", {Enter("/run ./missing")}},
    {"CardNotSent", "Cannot open", {Enter("/bio send ann")}},

    // DCC
    {"FilesToSend", "DCC Send", {InChannel("Send1")}, {}, Use("SendBtn")},
    {"RecipientsNotSaved", "Error", {Use("DCCFileSender1"), FillDisk + Use("SendBtn")}},
    {"FileOffer", "Confirm DCC", {OfferNewFile}, {}, Use("AcceptBtn")},
    {"FileRename", "Rename target", {OfferNewFile, Use("RenameBtn")}},
    {"FileExists", "already exists", {OfferOldFile, Use("AcceptBtn")}, {}, Reply(QMessageBox::No)},
    {"FileExistsRename", "Rename target", {OfferOldFile, Use("AcceptBtn"), Reply(QMessageBox::Yes)}},
    {"ChatOffer", "DCC Chat Request", {AnnOffers("DCC CHAT chat")}},
    {"CardOffer", "bio form", {AnnOffers("BIO SEND user.bio")}},
    {"OfferFlood", "messages pending", {AnnOffers("DCC CHAT chat", 6)}},

    // The tools
    {"Popups", "Popups", {Use("Popups1")}, {}, Write("Memo", "Wave:/me waves") + Use("SaveBtn")},
    {"AutoexecNotSaved", "Error", {Use("AutoexecCommands1") + FillDisk + Use("AutoExecForm", "SaveBtn")}},
    {"AddLevel", "Add Level", {AddLevel}},
    {"RenameLevel", "Change Level Name", {Use("Events1") + Use("EventsForm", "Button2")}, Level("")},
    {"LevelRefused", "Unable to create level", {AddLevel, Use("OkBtn")}},
    {"EventsNotSaved", "Error", {Use("Events1") + FillDisk + Use("EventsForm", "Button1")}},
    {"Url", "Add to List", {Use("WorldWideWebLinks1") + Use("UrlCatcher", "AddBtn")}},
    {.Name = "BrowserNotSetUp",
     .Shows = "not been set up",
     .Way = {SelectUrl + Use("UrlCatcher", "GotoBtn")},
     .Prepare = AddUrl},
    {"Browser", "Locate web browser", {Use("WorldWideWebLinks1") + Use("UrlCatcher", "LookupBrowser")}},
    {"Favorite", "Favorite", {Use("FavoriteChannels1") + Use("ChannelsFolderWindow", "AddBtn")}},
    {"IdentNotStarted", "Unable to start", {Use("IdentServer1") + TakeIdentPort + Use("ActiveChkBox")}},
    {"OwnCard", "Bio", {Use("PersonalBio1")}},
    {"OwnCardPhoto", "Load Image", {Use("PersonalBio1"), ClickPhoto}},
    {"InvalidPhoto", "not a valid bitmap", {Use("PersonalBio1"), ClickPhoto, ChooseNonBitmap}},
    {"OwnCardNotSaved", "Error", {Use("PersonalBio1"), FillDisk + Use("SaveBtn")}},
    {"DamagedCard", "Error", {Use("BioViewer1")}, DamageOwnCard},
};

} // namespace

std::span<const TModal> ModalTable() {
    return Table;
}

} // namespace talvo
