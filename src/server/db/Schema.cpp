/*
 * Creates the server's tables and brings an older database up to date. Each step is one SQL
 * script, and SQLite's user_version holds how many the file has had, so a step's place in the
 * array is its number. Steps build on earlier ones, as when sessions gains a column, so new ones
 * go at the end and those already applied somewhere keep their place and content. The tables are
 * STRICT, so a column returns the kind of value it declares, as the conversions in Cell.h require;
 * columns that allow null have to be read as optionals.
 */
#include "server/db/Schema.h"

#include "platform/runtime/Guard.h"
#include "server/db/Database.h"

#include <span>

namespace brivio::server {

namespace {

// Dates are milliseconds since 1970. To change the tables, add a step: a database remembers how many it has had.
constexpr std::array steps{
    R"(
CREATE TABLE settings (name TEXT PRIMARY KEY, value ANY) STRICT, WITHOUT ROWID;

-- Every theme and category ever served, so that devices can be told of those that have left the content.
CREATE TABLE served_ids (kind TEXT, id TEXT, PRIMARY KEY (kind, id)) STRICT, WITHOUT ROWID;

CREATE TABLE players (
    id TEXT PRIMARY KEY, created_at INT NOT NULL,
    username TEXT, folded_username TEXT UNIQUE, display_name TEXT NOT NULL,
    email TEXT UNIQUE COLLATE NOCASE, social_id TEXT UNIQUE,
    password_hash TEXT, one_time_password_hash TEXT, house_skill INT,
    coins INT NOT NULL, tickets INT NOT NULL, regen_started_at INT, is_premium INT NOT NULL,
    rating INT NOT NULL, best_rating INT NOT NULL,
    hair INT NOT NULL, face INT NOT NULL, mouth INT NOT NULL, eyes INT NOT NULL, accessory INT NOT NULL,
    free_avatar_tokens INT NOT NULL, rated_version INT, has_liked_page INT NOT NULL, test_groups TEXT NOT NULL,
    week_start INT) STRICT;
CREATE INDEX players_by_rating ON players (rating DESC, id);
CREATE INDEX house_players ON players (house_skill, id) WHERE house_skill IS NOT NULL;

CREATE TABLE sessions (token_hash TEXT PRIMARY KEY, player_id TEXT NOT NULL REFERENCES players) STRICT, WITHOUT ROWID;
CREATE INDEX sessions_by_player ON sessions (player_id);

CREATE TABLE devices (
    player_id TEXT REFERENCES players, push_id TEXT, type INT NOT NULL,
    PRIMARY KEY (player_id, push_id)) STRICT, WITHOUT ROWID;
CREATE TABLE friends (
    player_id TEXT REFERENCES players, friend_id TEXT REFERENCES players,
    PRIMARY KEY (player_id, friend_id)) STRICT, WITHOUT ROWID;
CREATE TABLE bought_themes (
    player_id TEXT REFERENCES players, theme_id TEXT, PRIMARY KEY (player_id, theme_id)) STRICT, WITHOUT ROWID;
CREATE TABLE counters (
    player_id TEXT REFERENCES players, criterion TEXT, qualifier TEXT, progress REAL NOT NULL,
    PRIMARY KEY (player_id, criterion, qualifier)) STRICT, WITHOUT ROWID;
CREATE TABLE unlocks (
    player_id TEXT REFERENCES players, achievement_id TEXT, unlocked_at INT NOT NULL,
    PRIMARY KEY (player_id, achievement_id)) STRICT, WITHOUT ROWID;

CREATE TABLE games (
    id TEXT PRIMARY KEY, mode INT NOT NULL, theme_id TEXT NOT NULL, question_ids TEXT NOT NULL,
    created_at INT NOT NULL, updated_at INT NOT NULL, finished_at INT, due_at INT, is_open INT NOT NULL,
    winner INT, loser INT,
    previous_id TEXT, next_id TEXT, given_up_by INT,
    stake INT NOT NULL, overdue_at INT, is_overdue INT NOT NULL, locked_by INT, locked_at INT, lock_expires_at INT,
    week_start INT, step TEXT NOT NULL, entered_at INT, is_started INT NOT NULL, ranking TEXT NOT NULL) STRICT;
CREATE INDEX games_by_due_date ON games (due_at) WHERE due_at IS NOT NULL;
CREATE INDEX open_games ON games (mode, updated_at) WHERE is_open;

CREATE TABLE turns (
    id TEXT PRIMARY KEY, game_id TEXT NOT NULL REFERENCES games, seat INT NOT NULL,
    player_id TEXT NOT NULL REFERENCES players,
    question_times TEXT NOT NULL, answer_times TEXT NOT NULL, answer_types TEXT NOT NULL, scores TEXT NOT NULL,
    finished_at INT, ratings_shown TEXT NOT NULL, has_seen_results INT NOT NULL,
    earned_coins INT NOT NULL, rating_change INT NOT NULL, series_wins INT NOT NULL,
    UNIQUE (game_id, seat)) STRICT;

-- The games of each player's home screen: their challenges, and the newest game of each of their series.
CREATE TABLE listings (
    game_id TEXT REFERENCES games, player_id TEXT REFERENCES players, mode INT NOT NULL, opponent_id TEXT,
    updated_at INT NOT NULL, is_done INT NOT NULL, PRIMARY KEY (game_id, player_id)) STRICT, WITHOUT ROWID;
CREATE INDEX listings_by_date ON listings (player_id, mode, updated_at);
CREATE INDEX listings_by_opponent ON listings (player_id, mode, opponent_id);

CREATE TABLE player_weeks (
    player_id TEXT REFERENCES players, week_start INT, game_id TEXT REFERENCES games, best_step TEXT NOT NULL,
    medals TEXT NOT NULL, PRIMARY KEY (player_id, week_start)) STRICT, WITHOUT ROWID;

CREATE TABLE messages (
    id TEXT PRIMARY KEY, sender_id TEXT NOT NULL REFERENCES players, recipient_id TEXT REFERENCES players,
    turn_id TEXT REFERENCES turns, content TEXT NOT NULL, sent_at INT NOT NULL, is_read INT NOT NULL) STRICT;
CREATE INDEX messages_by_conversation ON messages (sender_id, recipient_id, sent_at);
CREATE INDEX messages_by_sender ON messages (sender_id, sent_at);
CREATE INDEX messages_by_turn ON messages (turn_id) WHERE turn_id IS NOT NULL;
CREATE TABLE unread_counts (
    player_id TEXT REFERENCES players, sender_id TEXT REFERENCES players, count INT NOT NULL,
    PRIMARY KEY (player_id, sender_id)) STRICT, WITHOUT ROWID;
)",
    R"(
-- The stand-in web services.
CREATE TABLE social_sessions (
    token_hash TEXT PRIMARY KEY, account_id TEXT NOT NULL, expires_at INT NOT NULL) STRICT, WITHOUT ROWID;
CREATE TABLE social_permissions (account_id TEXT, name TEXT, PRIMARY KEY (account_id, name)) STRICT, WITHOUT ROWID;
CREATE TABLE social_requests (
    id TEXT PRIMARY KEY, sender_id TEXT NOT NULL, recipient_id TEXT NOT NULL,
    message TEXT NOT NULL, data TEXT NOT NULL, action_type TEXT NOT NULL) STRICT;
CREATE TABLE social_stories (
    id TEXT PRIMARY KEY, account_id TEXT NOT NULL, action TEXT NOT NULL, object TEXT NOT NULL) STRICT;
CREATE TABLE analytics (
    id INTEGER PRIMARY KEY, received_at INT NOT NULL, endpoint TEXT NOT NULL, message TEXT NOT NULL) STRICT;
CREATE TABLE acquaintances (
    player_id TEXT REFERENCES players, other_id TEXT REFERENCES players,
    PRIMARY KEY (player_id, other_id)) STRICT, WITHOUT ROWID;
)",
    R"(
-- The questions each player was given, so that a game brings them the ones they know least.
CREATE TABLE asked_questions (
    player_id TEXT REFERENCES players, question_id TEXT, times INT NOT NULL, last_asked_at INT NOT NULL,
    PRIMARY KEY (player_id, question_id)) STRICT, WITHOUT ROWID;
CREATE INDEX asked_questions_by_date ON asked_questions (player_id, last_asked_at);
)",
    R"(
-- The offers that the offer wall has reported completed, each paid once to its player.
CREATE TABLE offer_credits (
    player_id TEXT REFERENCES players, offer_id TEXT, completion_id TEXT NOT NULL UNIQUE,
    reward_type TEXT NOT NULL, amount INT NOT NULL, credited_at INT NOT NULL,
    PRIMARY KEY (player_id, offer_id)) STRICT, WITHOUT ROWID;
)",
    R"(
-- The turns still to be played, whose questions a new game keeps for later. asked_questions now counts the questions
-- that turns displayed rather than those that games were given.
CREATE INDEX turns_to_play ON turns (player_id) WHERE finished_at IS NULL;
)",
    R"(
-- The calls that changed something, by the id that their device gave them, so that one sent again is answered as it
-- was the first time and applied once.
CREATE TABLE applied_reports (
    player_id TEXT REFERENCES players, report_id TEXT, applied_at INT NOT NULL, answer TEXT NOT NULL,
    PRIMARY KEY (player_id, report_id)) STRICT, WITHOUT ROWID;
CREATE INDEX applied_reports_by_date ON applied_reports (applied_at);

-- A player keeps the devices that registered last.
ALTER TABLE devices ADD COLUMN registered_at INT NOT NULL DEFAULT 0;
)",
    R"(
-- When each session was last used, to the day, so that the unused ones end.
ALTER TABLE sessions ADD COLUMN used_at INT NOT NULL DEFAULT 0;
UPDATE sessions SET used_at = CAST(strftime('%s', 'now') AS INT) * 1000;
CREATE INDEX sessions_by_use ON sessions (used_at);
)",
    R"(
-- The addresses from which each player signed in lately: tries at their password from there are never held.
CREATE TABLE sign_in_places (
    player_id TEXT REFERENCES players, address TEXT, signed_in_at INT NOT NULL,
    PRIMARY KEY (player_id, address)) STRICT, WITHOUT ROWID;
)",
};

} // namespace

// Tells whether the database has had exactly the steps that this server knows. It only reads the
// version and changes nothing. False covers both an older database, which migrate can bring up to
// date, and a newer one, which migrate refuses, so a caller that needs to tell them apart has to
// go on to migrate.
bool isMigrated(Database& database)
{
    // A new, empty database has version 0, and no row would count as 0 too. With the eight steps
    // above, only a stored 8 gives true: 7 and 9 both give false.
    return database.value<std::size_t>("PRAGMA user_version").value_or(0) == steps.size();
}

// Runs the steps that the database has not had, in order, then records the new count. A new file
// gets all eight. One at version 5 gets the last three: applied_reports with the devices'
// registration date, the sessions' date of last use, and sign_in_places. A step that fails throws
// out of here before the version is written, so the version never counts a step that did not run.
// Calling this on a database that is up to date runs no step.
void migrate(Database& database)
{
    // The version is read as an unsigned number, so a negative one would turn into a huge one and
    // be refused below as too new, rather than be used as a place in the array.
    const auto done = database.value<std::size_t>("PRAGMA user_version").value_or(0);
    // An older server would misread what the newer one stored: the operator needs the file and both versions to choose
    // the right server or the right copy.
    if (done > steps.size())
        throw runtime::Error(QString("The database %1 is at version %2, which a newer server made; this server reads "
                                     "up to version %3.")
                                 .arg(database.path())
                                 .arg(done)
                                 .arg(steps.size()));
    // The check above also guards this line, because subspan may not start beyond the end;
    // starting exactly at the end, when nothing is left to do, gives an empty span. The steps go
    // through runScript because each holds several statements, whereas query prepares only the
    // first statement of its text and would ignore the rest.
    for (const char* step : std::span(steps).subspan(done))
        database.runScript(step);
    database.runScript(("PRAGMA user_version = " + std::to_string(steps.size())).c_str());
}

} // namespace brivio::server
