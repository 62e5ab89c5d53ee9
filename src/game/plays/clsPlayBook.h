#pragma once
// A team's playbook: the database that lists its plays, the formation of each and the game
// situations in which the computer may call it. The play files themselves live in "Plays\";
// the playbook only names them. The match browses formations and plays and asks for the
// computer's choice; the maintenance operations build and edit playbooks (tools/assetgen
// writes the shipped ones through them).
#include "platform/Database.h"
#include "platform/Picture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace torq {

class clsPlayBook;

// Plays of one category in the order they were read, keyed by PlayID as decimal text.
class PlayBookCollection {
public:
    size_t Count() const { return items_.size(); }
    // 1-based, insertion order.
    const clsPlayBook& Item(size_t n) const { return *items_.at(n - 1); }
    const clsPlayBook* Find(const std::string& key) const;
    bool Add(const std::string& key, std::shared_ptr<clsPlayBook> play); // false: duplicate key
    void Clear();

private:
    std::vector<std::string> keys_;
    std::vector<std::shared_ptr<clsPlayBook>> items_;
};

class clsPlayBook {
public:
    platform::DatabasePtr PlayBookDB;
    int32_t PlayCategory = 0; // 0 offence, 1 defence
    int32_t PlayID = 0;
    int32_t PlayType = 0;
    int16_t Down = 0;
    int16_t Y2G = 0;
    int16_t TimeInHalf = 0;
    int16_t FieldPosition = 0;
    int16_t Score = 0;
    int16_t NumberOfTimesUsed = 0;
    bool UseAnyTime = false;
    bool WristBandPlay = false;
    std::string PlayDataFile;
    std::string FormationName;
    platform::PicturePtr PlayImage;
    PlayBookCollection PlayCollection;
    platform::Recordset PBRS;

    // --- used during a match ---
    // Opens the playbook file; on failure says "Unable to open the selected playbook." and keeps
    // the playbook that was open. Returns whether it opened.
    bool SetPlayBook(const std::string& fileName);
    platform::Recordset GetFormationsRecordset();
    // The plays of a formation, each play file once (a play filed under several situations
    // has several rows), in the order they were added.
    platform::Recordset ReturnRecordSetOfPlaysByFormation(const std::string& formationName);
    // The play file of one play drawn at random among the rows of the current category that
    // match all five codes, and the category's any-time plays. A playbook without any such
    // play (or no playbook at all) gives the huddle file of the category and logs the fault.
    // With a preferred play type (0 pass, 1 run) the draw is among the plays of that type
    // when the situation offers any, else among all of them.
    std::string ComputerSelectedPlay(int16_t down, int16_t score, int16_t y2g, int16_t fieldPosition,
                                     int16_t timeInHalf, int preferredPlayType = -1);
    // The play files of the category's any-time plays, in the order they were added (none
    // when the playbook cannot be read).
    std::vector<std::string> AnyTimePlayFiles(int32_t playCategory);

    // --- maintenance ---
    // Creates the playbook file with its three tables and makes it current. An existing file
    // is replaced only when the user agrees to "The playbook already exists. Delete it?".
    void CreateNewPlayBook(const std::string& fileName);
    // Reads the play file (its type, category and formation) and adds a row for it as an
    // any-time play, then files its formation. A formation already filed raises the
    // database's unique-index error after the row has been added.
    void AddPlayToBook(const std::string& fileName, const std::string& fileTitle);
    void RemovePlay(int32_t playID);
    const PlayBookCollection& GetAllPlays(int32_t playCategory);
    void ClearPlayCollection();
    // Makes the n-th play (1-based) of PlayCollection current and loads its diagram; says
    // "This play file is missing or corrupt." when the diagram cannot be read.
    void GetPlay(size_t n);
    // Writes the current play's fields back; on failure logs "Save Situation Error:" and the
    // error text and returns false.
    bool SaveSituation();
    // Files the current play once more under the current situation fields, as a row of its
    // own (a play called in several situations has a row for each); PlayID becomes the new
    // row's. Database errors reach the caller.
    void AddSituation();
    void SetupForSelect(int32_t playCat);
    void GetNextFormation(int32_t playCat);
    void GetPreviousFormation(int32_t playCat);

private:
    void LoadFormationList(int32_t playCat);
    std::vector<std::string> formations_;
    size_t formationIndex_ = 0;
    int32_t formationsCategory_ = -1;
};

// What keeps a playbook file from being used in a match ("" when nothing does): missing, not
// a database or damaged, a [Main] table without the columns the match reads, no play for
// the offence or the defence, or formation tables that cannot be read.
std::string PlayBookFault(const std::string& path);

// The huddle file a category falls back to when a playbook offers no play.
std::string HuddleFileForCategory(int32_t playCategory);

} // namespace torq
