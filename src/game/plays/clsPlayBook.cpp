/*
 * Keeps a playbook: a database whose [Main] table files plays under situation codes, with
 * [O_Formations] and [D_Formations] listing formation names. PlayBookFault checks a file before a
 * match. During a match SetPlayBook opens the file and ComputerSelectedPlay picks a play file for
 * the coded situation, falling back to the huddle play. The editing calls work on the same open
 * PlayBookDB: GetAllPlays fills PlayCollection, GetPlay copies one entry into this object, and
 * SaveSituation, AddSituation and RemovePlay write rows back. Category 0 is offence throughout;
 * any other value means defence.
 */
#include "game/plays/clsPlayBook.h"

#include "game/core/modTorqFootball.h"
#include "game/plays/modPlay.h"
#include "platform/Files.h"
#include "game/core/clsLogFile.h"
#include "platform/MessageBox.h"

namespace torq {

namespace {

const char* FormationTable(int32_t playCategory) {
    // Any category other than 0 reads the defence table, as HuddleFileForCategory picks the
    // defence huddle.
    return playCategory != 0 ? "[D_Formations]" : "[O_Formations]";
}

void AppendToLog(const std::string& message) {
    try {
        clsLogFile().WriteToLog(message);
    } catch (const std::exception&) {
        // A log that cannot be written must not stop the play choice.
    }
}

void ReadField(const platform::Recordset& rs, const char* name, int16_t& field) {
    // A missing or NULL column leaves the field as it was, so a fresh object keeps its defaults.
    if (rs.HasField(name) && !rs.Field(name).IsNull())
        field = static_cast<int16_t>(rs.Field(name).AsInteger());
}
void ReadField(const platform::Recordset& rs, const char* name, int32_t& field) {
    if (rs.HasField(name) && !rs.Field(name).IsNull())
        field = static_cast<int32_t>(rs.Field(name).AsInteger());
}
void ReadField(const platform::Recordset& rs, const char* name, bool& field) {
    if (rs.HasField(name) && !rs.Field(name).IsNull()) field = rs.Field(name).AsBool();
}
void ReadField(const platform::Recordset& rs, const char* name, std::string& field) {
    if (rs.HasField(name) && !rs.Field(name).IsNull()) field = rs.Field(name).AsText();
}

std::string Trim(const std::string& text) {
    // Only spaces are cut, not tabs; all-space text gives "".
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

std::string HuddleFileForCategory(int32_t playCategory) {
    return playCategory != 0 ? "DHuddle.ply" : "OHuddle.ply";
}

std::string PlayBookFault(const std::string& path) {
    // An empty path is reported as missing without touching the file system. The checks then run
    // in order and the first failure is the answer; "" means the book can be used.
    if (path.empty() || !platform::FileExists(path)) return "the file is missing";
    try {
        // Opening reads the schema, so a file that is not a database, or whose first page is
        // damaged, is refused here. A whole-file check is not made: it costs more than the match
        // itself, and a page damaged deeper in is met by the computer's choice, which then calls
        // the huddle play and logs it.
        platform::DatabasePtr db = platform::Database::Open(path);
        // Every column the match reads, or the statement is refused.
        db->Query(
            "Select [PlayID], [PlayType], [PlayCategory], [FormationName], [PlayDataFile], [UseAnyTime], "
            "[Down], [Y2G], [Score], [FieldPosition], [TimeInHalf] from [Main] Limit 1");
        // Offence is checked before defence, so a book with neither kind of play reports the
        // offence one.
        for (int32_t category : {0, 1}) {
            // One such play is enough (counting them all reads the whole table).
            auto rs = db->Query(
                "Select 1 from [Main] Where [PlayCategory] = ? and [PlayDataFile] <> '' Limit 1", {category});
            if (rs.EndOfFile())
                return category == 0 ? "it holds no offence play" : "it holds no defence play";
            // Querying the formation table refuses a book that lacks it; its rows are not read.
            db->Query(std::string("Select [FormationName] from ") + FormationTable(category));
        }
    } catch (const platform::DatabaseError& e) {
        // The database's own message becomes the fault text.
        return e.what();
    }
    return "";
}

// ---------------------------------------------------------------- collection

const clsPlayBook* PlayBookCollection::Find(const std::string& key) const {
    // A linear search; keys_ and items_ stay the same length, item i belonging to key i.
    for (size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i] == key) return items_[i].get();
    return nullptr;
}

bool PlayBookCollection::Add(const std::string& key, std::shared_ptr<clsPlayBook> play) {
    // A duplicate key is refused and the first entry kept.
    if (Find(key)) return false;
    keys_.push_back(key);
    items_.push_back(std::move(play));
    return true;
}

void PlayBookCollection::Clear() {
    keys_.clear();
    items_.clear();
}

// ---------------------------------------------------------------- match use

bool clsPlayBook::SetPlayBook(const std::string& fileName) {
    try {
        // If Open throws, the assignment does not happen and the previous PlayBookDB stays.
        PlayBookDB = platform::Database::Open(fileName);
        return true;
    } catch (const platform::DatabaseError&) {
        platform::ShowMessage("Unable to open the selected playbook.");
        return false;
    }
}

platform::Recordset clsPlayBook::GetFormationsRecordset() {
    return PlayBookDB->Query(std::string("Select * from ") + FormationTable(PlayCategory));
}

platform::Recordset clsPlayBook::ReturnRecordSetOfPlaysByFormation(const std::string& formationName) {
    // The subquery keeps the lowest PlayID of each play file, so a play filed under many
    // situations is listed once, by its first row, in PlayID order.
    return PlayBookDB->Query("Select * from [Main] Where [FormationName] = ? and [PlayID] in "
                             "(Select min([PlayID]) from [Main] Group by [PlayDataFile]) Order by [PlayID]",
                             {formationName});
}

std::string clsPlayBook::ComputerSelectedPlay(int16_t down, int16_t score, int16_t y2g, int16_t fieldPosition,
                                              int16_t timeInHalf, int preferredPlayType) {
    std::vector<std::string> names, preferred;
    // A playbook damaged while the match runs (another program rewriting it) gives no play
    // rather than ending the match: the huddle play below stands in.
    try {
        if (PlayBookDB) {
            // AND binds before OR: a row matches when it fits all five codes in this category, or
            // when it is an any-time play of this category. A play file on several matching rows
            // appears once per row, which makes it more likely to be drawn.
            auto rs =
                PlayBookDB->Query("Select * from [Main] Where [PlayCategory] = ? and [Down] = ? and [Score] "
                                  "= ? and [Y2G] = ? and "
                                  "[FieldPosition] = ? and [TimeInHalf] = ? or [UseAnyTime] = -1 and "
                                  "[PlayCategory] = ? Order by "
                                  "[PlayID]",
                                  {PlayCategory, down, score, y2g, fieldPosition, timeInHalf, PlayCategory});
            for (; !rs.EndOfFile(); rs.MoveNext()) {
                names.push_back(rs.Field("PlayDataFile").AsText());
                // PlayType 0 is taken as a pass. A preferredPlayType of 0 keeps passes, a positive
                // one keeps the other plays, and a negative one keeps nothing, so all names stay
                // in play.
                const bool pass = FieldAsInteger(rs.Field("PlayType")) == 0;
                if (preferredPlayType >= 0 && pass == (preferredPlayType == 0))
                    preferred.push_back(names.back());
            }
        }
    } catch (const platform::DatabaseError& e) {
        AppendToLog(std::string("The playbook cannot be read: ") + e.what());
        // Both lists are emptied so rows read before the error do not steer the choice.
        names.clear();
        preferred.clear();
    }
    // The preference narrows the choice only when at least one play fits it.
    if (!preferred.empty()) names.swap(preferred);
    if (names.empty()) {
        // The path is empty when no playbook is open.
        AppendToLog("The playbook has no play for this situation: " +
                    (PlayBookDB ? PlayBookDB->Path() : std::string()));
        return HuddleFileForCategory(PlayCategory);
    }
    const auto n = static_cast<int>(names.size());
    // RandomNumber(1, n) less one indexes names, so the pick is among all n names.
    return names[static_cast<size_t>(RandomNumber(1, n) - 1)];
}

std::vector<std::string> clsPlayBook::AnyTimePlayFiles(int32_t playCategory) {
    std::vector<std::string> files;
    if (!PlayBookDB) return files;
    try {
        auto rs = PlayBookDB->Query("Select [PlayDataFile] from [Main] Where [UseAnyTime] = -1 and "
                                    "[PlayCategory] = ? Order by [PlayID]",
                                    {playCategory});
        // Names are trimmed; no open book or a read error gives an empty list.
        for (; !rs.EndOfFile(); rs.MoveNext()) files.push_back(Trim(rs.Field(size_t{0}).AsText()));
    } catch (const platform::DatabaseError&) {
        files.clear();
    }
    return files;
}

// ---------------------------------------------------------------- maintenance

void clsPlayBook::CreateNewPlayBook(const std::string& fileName) {
    try {
        if (platform::FileExists(fileName)) {
            // An existing file is deleted only after the person answers Yes; No or a failed delete
            // leaves the file and the current book as they are.
            if (platform::ShowMessage("The playbook already exists. Delete it?", "Manager",
                                      platform::MessageButtons::YesNo,
                                      platform::MessageIcon::Question) != platform::MessageAnswer::Yes)
                return;
            if (!platform::DeleteFile(fileName)) return;
        }
        auto db = platform::Database::Create(fileName);
        // PlayID is INTEGER PRIMARY KEY, so it is the rowid that AddSituation reads back with
        // last_insert_rowid.
        db->Execute(
            "Create Table [Main] ([PlayID] INTEGER PRIMARY KEY AUTOINCREMENT, [PlayType] SMALLINT, "
            "[PlayCategory] SMALLINT, [FormationName] VARCHAR(100), [PlayDataFile] VARCHAR(100), "
            "[WristBandPlay] BOOLEAN DEFAULT 0, [UseAnyTime] BOOLEAN, [Score] SMALLINT, [Down] SMALLINT, "
            "[Y2G] SMALLINT, [FieldPosition] SMALLINT, [TimeInHalf] SMALLINT, [NumberOfTimesUsed] SMALLINT)");
        // FormationName is each formation table's primary key, so a name is stored once per table.
        for (const char* table : {"O_Formations", "D_Formations"})
            db->Execute(std::string("Create Table [") + table +
                        "] ([FormationName] VARCHAR(100) NOT NULL, "
                        "CONSTRAINT [FormationName] PRIMARY KEY ([FormationName]))");
        // The computer's choice looks rows up by category and situation, or by the any-time
        // mark; a playbook files a play under many situations, so both are indexed.
        db->Execute(
            "Create Index [Situation] On [Main] ([PlayCategory], [Down], [Score], [Y2G], [FieldPosition], "
            "[TimeInHalf])");
        db->Execute("Create Index [AnyTime] On [Main] ([UseAnyTime], [PlayCategory])");
        // The new book becomes current only once every table and index exists.
        PlayBookDB = db;
    } catch (const platform::DatabaseError&) {
        // Creating a playbook gives up silently; the previous one stays current.
    }
}

void clsPlayBook::AddPlayToBook(const std::string& fileName, const std::string& fileTitle) {
    PlayRecord header;
    // The play file's header supplies the type, category and formation.
    ReadPlayFile(fileName, &header);
    // The new row is an any-time play, not a wristband play, with its situation codes unset and
    // the trimmed title as its data file.
    PlayBookDB->Execute(
        "Insert into [Main] (PlayType, PlayCategory, PlayDataFile, FormationName, UseAnyTime, "
        "WristBandPlay) Values (?, ?, ?, ?, ?, ?)",
        {header.PlayType, header.PlayCategory, Trim(fileTitle), header.FormationName,
         platform::Value::Bool(true), platform::Value::Bool(false)});
    // The formation goes to the table of the play's own category.
    PlayBookDB->Execute(std::string("Insert into ") + FormationTable(header.PlayCategory) +
                            " (FormationName) Values (?)",
                        {header.FormationName});
}

void clsPlayBook::RemovePlay(int32_t playID) {
    PlayBookDB->Execute("Delete from [Main] where PlayID = ?", {playID});
}

const PlayBookCollection& clsPlayBook::GetAllPlays(int32_t playCategory) {
    // PBRS is a member, replaced on each call.
    PBRS =
        PlayBookDB->Query("Select * from [Main] where [PlayCategory] = ? Order by [PlayID]", {playCategory});
    // Each entry is a fresh clsPlayBook holding one row, keyed by its PlayID as text. The returned
    // collection is this object's member and changes with the next call or Clear.
    PlayCollection.Clear();
    for (PBRS.MoveFirst(); !PBRS.EndOfFile(); PBRS.MoveNext()) {
        auto play = std::make_shared<clsPlayBook>();
        ReadField(PBRS, "PlayID", play->PlayID);
        ReadField(PBRS, "PlayType", play->PlayType);
        ReadField(PBRS, "PlayCategory", play->PlayCategory);
        ReadField(PBRS, "Down", play->Down);
        ReadField(PBRS, "Y2G", play->Y2G);
        ReadField(PBRS, "TimeInHalf", play->TimeInHalf);
        ReadField(PBRS, "FieldPosition", play->FieldPosition);
        ReadField(PBRS, "Score", play->Score);
        ReadField(PBRS, "PlayDataFile", play->PlayDataFile);
        // Trimmed the same way AnyTimePlayFiles trims play file names.
        play->PlayDataFile = Trim(play->PlayDataFile);
        ReadField(PBRS, "FormationName", play->FormationName);
        ReadField(PBRS, "NumberOfTimesUsed", play->NumberOfTimesUsed);
        ReadField(PBRS, "UseAnyTime", play->UseAnyTime);
        ReadField(PBRS, "WristBandPlay", play->WristBandPlay);
        PlayCollection.Add(std::to_string(play->PlayID), play);
    }
    return PlayCollection;
}

void clsPlayBook::ClearPlayCollection() {
    PlayCollection.Clear();
}

void clsPlayBook::GetPlay(size_t n) {
    const clsPlayBook& play = PlayCollection.Item(n);
    PlayID = play.PlayID;
    PlayType = play.PlayType;
    PlayCategory = play.PlayCategory;
    Down = play.Down;
    Y2G = play.Y2G;
    TimeInHalf = play.TimeInHalf;
    FieldPosition = play.FieldPosition;
    Score = play.Score;
    PlayDataFile = play.PlayDataFile;
    FormationName = play.FormationName;
    NumberOfTimesUsed = play.NumberOfTimesUsed;
    UseAnyTime = play.UseAnyTime;
    WristBandPlay = play.WristBandPlay;
    // The picture is loaded from the Plays folder under the row's data file name; when the load
    // fails, the person is told.
    PlayImage = platform::LoadBmp(platform::ResolvePath("Plays\\" + PlayDataFile));
    if (!PlayImage) platform::ShowMessage("This play file is missing or corrupt.");
}

bool clsPlayBook::SaveSituation() {
    try {
        // The row is found by PlayID; FormationName and NumberOfTimesUsed are not written here.
        PlayBookDB->Execute(
            "UPDATE [Main] Set PlayType = ?, PlayCategory = ?, Down = ?, Y2G = ?, TimeInHalf = ?, "
            "FieldPosition = ?, Score = ?, PlayDataFile = ?, UseAnyTime = ?, WristBandPlay = ? "
            "Where PlayID = ?",
            {PlayType, PlayCategory, Down, Y2G, TimeInHalf, FieldPosition, Score, PlayDataFile,
             platform::Value::Bool(UseAnyTime), platform::Value::Bool(WristBandPlay), PlayID});
        return true;
    } catch (const std::exception& e) {
        // Any exception, not only a database one, is logged and gives false.
        AppendToLog(std::string("Save Situation Error:") + e.what());
        return false;
    }
}

void clsPlayBook::AddSituation() {
    PlayBookDB->Execute(
        "Insert into [Main] (PlayType, PlayCategory, FormationName, PlayDataFile, WristBandPlay, "
        "UseAnyTime, Score, Down, Y2G, FieldPosition, TimeInHalf, NumberOfTimesUsed) "
        "Values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {PlayType, PlayCategory, FormationName, PlayDataFile, platform::Value::Bool(WristBandPlay),
         platform::Value::Bool(UseAnyTime), Score, Down, Y2G, FieldPosition, TimeInHalf, NumberOfTimesUsed});
    // Read right after the insert on the same connection, so it is the new row's PlayID.
    auto rs = PlayBookDB->Query("Select last_insert_rowid()");
    PlayID = static_cast<int32_t>(rs.Field(size_t{0}).AsInteger());
}

void clsPlayBook::LoadFormationList(int32_t playCat) {
    formations_.clear();
    // A reload starts again at the first formation and remembers which category the list holds.
    formationIndex_ = 0;
    formationsCategory_ = playCat;
    auto rs = PlayBookDB->Query(std::string("Select * from ") + FormationTable(playCat));
    for (; !rs.EndOfFile(); rs.MoveNext()) formations_.push_back(rs.Field("FormationName").AsText());
}

void clsPlayBook::SetupForSelect(int32_t playCat) {
    LoadFormationList(playCat);
    FormationName = formations_.empty() ? std::string() : formations_.front();
}

void clsPlayBook::GetNextFormation(int32_t playCat) {
    // A change of category reloads the list at index 0, so this step then lands on the second
    // formation. With 3 formations, index 2 wraps to 0.
    if (playCat != formationsCategory_) LoadFormationList(playCat);
    if (formations_.empty()) return;
    formationIndex_ = (formationIndex_ + 1) % formations_.size();
    FormationName = formations_[formationIndex_];
}

void clsPlayBook::GetPreviousFormation(int32_t playCat) {
    if (playCat != formationsCategory_) LoadFormationList(playCat);
    if (formations_.empty()) return;
    // Adding the size before subtracting keeps the size_t from going below 0: at index 0 of 4 the
    // result is 3.
    formationIndex_ = (formationIndex_ + formations_.size() - 1) % formations_.size();
    FormationName = formations_[formationIndex_];
}

} // namespace torq
