#pragma once

#include <array>

namespace backend {

/// Step n takes a database from version n to n + 1. A released step is never edited: append another.
/// Times are ticks. A `character` of 0 means that the row is the player's own.
inline constexpr std::array SCHEMA_STEPS = {R"sql(
CREATE TABLE players (
    id INTEGER PRIMARY KEY, custom_id_hash TEXT NOT NULL UNIQUE,
    first_login INTEGER NOT NULL, last_login INTEGER NOT NULL,
    display_name TEXT NOT NULL DEFAULT '', tag TEXT NOT NULL DEFAULT '');
CREATE TABLE sessions (
    token_hash TEXT PRIMARY KEY, player INTEGER NOT NULL, is_entity INTEGER NOT NULL, expires INTEGER NOT NULL
) WITHOUT ROWID;
CREATE INDEX sessions_by_expiry ON sessions (expires);
CREATE TABLE receipts (
    player INTEGER, request_id TEXT, time INTEGER NOT NULL, answer TEXT NOT NULL, PRIMARY KEY (player, request_id)
) WITHOUT ROWID;

CREATE TABLE characters (id INTEGER PRIMARY KEY, player INTEGER NOT NULL, name TEXT NOT NULL, UNIQUE (player, name));
CREATE TABLE records (
    player INTEGER NOT NULL, character INTEGER NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,
    UNIQUE (player, character, key));
CREATE TABLE balances (
    player INTEGER, character INTEGER, code TEXT, amount INTEGER NOT NULL CHECK (amount >= 0),
    PRIMARY KEY (player, character, code)
) WITHOUT ROWID;
CREATE TABLE items (
    id INTEGER PRIMARY KEY AUTOINCREMENT, player INTEGER NOT NULL, character INTEGER NOT NULL, item_id TEXT NOT NULL,
    uses INTEGER NOT NULL CHECK (uses >= 0), expires INTEGER, data TEXT);
CREATE INDEX items_by_holder ON items (player, character, item_id);

CREATE TABLE ghosts (
    id INTEGER PRIMARY KEY, player INTEGER NOT NULL, strength INTEGER NOT NULL, shuffle INTEGER NOT NULL,
    log TEXT NOT NULL);
CREATE INDEX ghosts_by_player ON ghosts (player);
CREATE INDEX ghosts_by_strength ON ghosts (strength, shuffle, player);
CREATE TABLE looks (
    player INTEGER PRIMARY KEY, name TEXT NOT NULL, avatar TEXT NOT NULL, frame TEXT NOT NULL, flag TEXT NOT NULL,
    is_premium INTEGER NOT NULL);
CREATE TABLE board_scores (
    board INTEGER, day INTEGER, player INTEGER, score INTEGER NOT NULL, reached INTEGER NOT NULL,
    PRIMARY KEY (board, day, player)
) WITHOUT ROWID;
CREATE INDEX board_ranking ON board_scores (board, day, score DESC, reached);
CREATE TABLE league_seats (
    player INTEGER, round INTEGER, league INTEGER NOT NULL, group_number INTEGER NOT NULL,
    score INTEGER NOT NULL, reached INTEGER NOT NULL,
    prev_league INTEGER NOT NULL, prev_place INTEGER NOT NULL, has_reward INTEGER NOT NULL,
    PRIMARY KEY (player, round)
) WITHOUT ROWID;
CREATE INDEX league_groups ON league_seats (round, league, group_number);
CREATE INDEX league_ranking ON league_seats (round, league DESC, score DESC, reached);
CREATE TABLE jackpot (id INTEGER PRIMARY KEY CHECK (id = 1), chips INTEGER NOT NULL);
)sql"};

}  // namespace backend
