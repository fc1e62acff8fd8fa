/*
 * Installs the PostgreSQL side of the shared database and opens sessions on it. In the SQL, a
 * player's inserts and deletes log each touched leaf with its old value, and a deferred trigger
 * judges the logged batch against the rules document at commit. Operators connect through the path
 * that installs or upgrades this schema, while players connect through one that checks for it and
 * refuses to go on without it. Both paths share one connection helper, and both close the
 * connection when a later step throws.
 */
#include "engine/services/database/PostgresSchema.h"

#include <libpq-fe.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/database/HiddenCharacters.h"
#include "engine/services/database/PostgresSigninSchema.h"
#include "engine/services/database/PostgresStatement.h"

namespace engine::database {
namespace {

// This number is written into the database as the body of skyfire_schema_version() and compared by
// Installed, so it has to rise with every change to the install SQL; a database that already
// reports it skips the full install. An upgrade runs the same text over the older tables, so each
// statement must also work on its second run: tables and columns use IF NOT EXISTS, functions use
// OR REPLACE, triggers are dropped first. A function whose parameters or return type change needs
// a DROP of the old signature as well.
constexpr int kSchemaVersion = 20;

// @S@ stands for the schema's quoted name: every function runs with a fixed search path
// (the schema, then pg_temp last), so nothing a player creates can stand in for a table.
// The sign-in tables and functions come first (PostgresSigninSchema.h), the roles and
// grants last.
constexpr const char* kInstall = R"sql(
CREATE TABLE IF NOT EXISTS @S@.realtime_nodes (key text COLLATE "C" PRIMARY KEY, value text NOT NULL);
REVOKE ALL ON @S@.realtime_nodes FROM PUBLIC;

-- The rules document (DatabaseRules.h) that judges the player role's requests; an operator
-- installs it. Without one, players may read and write nothing.
CREATE TABLE IF NOT EXISTS @S@.realtime_rules (id integer PRIMARY KEY CHECK (id = 1), document jsonb NOT NULL);
-- The leaves a player's transaction touches, with their value before it, and the transaction's
-- batch of them, which a deferred constraint trigger judges whole at commit (or where the player
-- asks for immediate checks: then the leaves touched after start a new batch).
CREATE TABLE IF NOT EXISTS @S@.realtime_changes (
  tx bigint NOT NULL, key text COLLATE "C" NOT NULL, old_value text, PRIMARY KEY (tx, key));
CREATE TABLE IF NOT EXISTS @S@.realtime_batches (tx bigint PRIMARY KEY);
-- When each leaf last took its value, by the server's clock (a leaf rewritten unchanged keeps it).
ALTER TABLE @S@.realtime_nodes ADD COLUMN IF NOT EXISTS changed_at timestamptz NOT NULL DEFAULT now();
ALTER TABLE @S@.realtime_changes ADD COLUMN IF NOT EXISTS old_changed_at timestamptz;
REVOKE ALL ON @S@.realtime_rules, @S@.realtime_changes, @S@.realtime_batches FROM PUBLIC;
DROP TRIGGER IF EXISTS realtime_judge ON @S@.realtime_changes;
DROP FUNCTION IF EXISTS @S@.realtime_judge_change();

-- A stored leaf's value; a number written with a fraction or an exponent, or as "-0", is no
-- integer ("9e2" reads as 900.0, as the game's JSON reader takes it; the game writes 0 as "0").
CREATE OR REPLACE FUNCTION @S@.realtime_leaf(p_text text) RETURNS jsonb LANGUAGE plpgsql IMMUTABLE
SET search_path = @S@, pg_temp AS $$
DECLARE v jsonb;
BEGIN
  IF p_text IS NULL THEN RETURN NULL; END IF;
  v := p_text::jsonb;
  IF jsonb_typeof(v) = 'number' AND p_text !~ '^(0|-?[1-9][0-9]*)$' AND v::text ~ '^-?[0-9]+$' THEN
    RETURN (v::text || '.0')::jsonb;
  END IF;
  RETURN v;
EXCEPTION WHEN invalid_text_representation THEN RETURN NULL;
END $$;

-- A key as a message shows it: a long one cut to its first characters.
CREATE OR REPLACE FUNCTION @S@.realtime_shown_key(p_key text) RETURNS text LANGUAGE sql IMMUTABLE
SET search_path = @S@, pg_temp AS $$
  SELECT CASE WHEN length(ltrim(p_key, '/')) <= 100 THEN ltrim(p_key, '/') ELSE left(ltrim(p_key, '/'), 100) || '...' END $$;

-- A leaf as a player may store it: a normalized key ("/a/b": no empty name, none "." or "..",
-- no hidden character: control, line separator, invisible or blank-looking character,
-- private-use or non-character code point, signin_holds_only_visible) within
-- the document's bounds (its stored text too, however a number is spelt), holding a JSON text,
-- boolean or number (one a double holds, as the game reads numbers).
CREATE OR REPLACE FUNCTION @S@.realtime_within_limits(p_limits jsonb, p_key text, p_value text) RETURNS boolean
LANGUAGE plpgsql IMMUTABLE SET search_path = @S@, pg_temp AS $$
DECLARE v jsonb := realtime_leaf(p_value);
BEGIN
  RETURN p_key ~ '^(/[^/]+)+$' AND p_key !~ '/\.\.?(/|$)' AND signin_holds_only_visible(p_key)
    AND octet_length(p_key) <= coalesce((p_limits->>'keyLength')::integer, 512)
    AND octet_length(p_value) <= coalesce((p_limits->>'leafBytes')::integer, 70000)
    AND array_length(string_to_array(substr(p_key, 2), '/'), 1) <= coalesce((p_limits->>'depth')::integer, 32)
    AND coalesce(jsonb_typeof(v) IN ('string', 'number', 'boolean'), false)
    AND (jsonb_typeof(v) <> 'number' OR abs(v::text::numeric) <= 1.7976931348623157e308)
    AND (jsonb_typeof(v) <> 'string' OR octet_length(v #>> '{}') <= coalesce((p_limits->>'textLength')::integer, 65536));
END $$;

-- Counted limits and "written once" are judged under a lock of the node they count (see
-- realtime_judged_node): the judgement's statements run after it is held, so they see every
-- racing write that committed first, at any isolation level a player picks.
DROP FUNCTION IF EXISTS @S@.realtime_require_serializable();

-- A player's reads and writes run only within its session's timeouts
-- (signin_require_bounded_session); checked as each write opens and again at commit. A session
-- that lifts them in between and restores them before COMMIT is held to the transaction's age,
-- which it cannot lift.
CREATE OR REPLACE FUNCTION @S@.realtime_require_bounded_session() RETURNS void LANGUAGE plpgsql STABLE
SET search_path = @S@, pg_temp AS $$
BEGIN
  PERFORM signin_require_bounded_session();
  IF clock_timestamp() - transaction_timestamp() > make_interval(secs => coalesce(
       (SELECT (document->'limits'->>'transactionSeconds')::double precision FROM realtime_rules),
       signin_account_timeout_ms() / 1000.0)) THEN
    RAISE EXCEPTION 'the storage takes a player''s reads and writes only within its session''s timeouts' USING ERRCODE = '42501';
  END IF;
  -- One served call in signin_sweep_odds() also ends the sign-in role's connections held past its
  -- timeouts, which otherwise only a sign-in ends: lifted ones could hold every slot of the role,
  -- and then no sign-in would come to end them.
  IF random() * signin_sweep_odds() < 1 THEN
    PERFORM signin_end_connections(signin_overdue_signin_connections());
  END IF;
END $$;

-- One row per node a judgement counted: the judgement takes the row's lock before it reads, so
-- racing writes to one gift code or room are judged one after the other. A transaction that
-- cannot see the row's last change (repeatable read or serializable, started before it)
-- fails to update it as a serialization conflict, which clients retry.
CREATE TABLE IF NOT EXISTS @S@.realtime_judged_nodes (key text COLLATE "C" PRIMARY KEY, judged bigint NOT NULL);
REVOKE ALL ON @S@.realtime_judged_nodes FROM PUBLIC;

-- How many leaves each server process's transaction has had judged so far: the bound holds for
-- the whole transaction, however many batches a player's SET CONSTRAINTS splits it into. One row
-- per process, which only that process touches.
CREATE TABLE IF NOT EXISTS @S@.realtime_judged_leaves (pid integer PRIMARY KEY, tx bigint NOT NULL, leaves bigint NOT NULL);
ALTER TABLE @S@.realtime_judged_leaves ADD COLUMN IF NOT EXISTS bytes bigint NOT NULL DEFAULT 0;
REVOKE ALL ON @S@.realtime_judged_leaves FROM PUBLIC;

-- Called before a player's row function logs a leaf: the batch to judge, held to commit even if
-- the player asked for immediate checks, so whole changes are judged.
CREATE OR REPLACE FUNCTION @S@.realtime_open_batch() RETURNS void LANGUAGE plpgsql
SET search_path = @S@, pg_temp AS $$
BEGIN
  -- Open already: its judgement is still deferred (forced checks judge and close it).
  IF EXISTS (SELECT 1 FROM realtime_batches WHERE tx = txid_current()) THEN RETURN; END IF;
  PERFORM realtime_require_bounded_session();
  -- Deferred first: a batch judged as it opens would judge nothing.
  SET CONSTRAINTS realtime_judge DEFERRED;
  INSERT INTO realtime_batches VALUES (txid_current()) ON CONFLICT DO NOTHING;
END $$;

CREATE OR REPLACE FUNCTION @S@.realtime_judged() RETURNS boolean LANGUAGE sql STABLE
SET search_path = @S@, pg_temp AS $$
  SELECT session_user = '@P@' OR EXISTS (SELECT 1 FROM signin_login_roles WHERE role = session_user)
    OR EXISTS (SELECT 1 FROM pg_auth_members m JOIN pg_roles a ON a.oid = m.roleid JOIN pg_roles u ON u.oid = m.member
               WHERE a.rolname = '@G@' AND u.rolname = session_user) $$;

-- The document's rules by the first name of their path ("$" for a capture), kept as the
-- document is installed: finding a leaf's rule reads a few small rows, not the whole document.
CREATE TABLE IF NOT EXISTS @S@.realtime_rule_paths (
  at bigint PRIMARY KEY, head text COLLATE "C" NOT NULL, pattern text[] NOT NULL, rule jsonb NOT NULL);
CREATE INDEX IF NOT EXISTS realtime_rule_paths_head ON @S@.realtime_rule_paths (head);
REVOKE ALL ON @S@.realtime_rule_paths FROM PUBLIC;
CREATE OR REPLACE FUNCTION @S@.realtime_index_rules() RETURNS trigger LANGUAGE plpgsql
SET search_path = @S@, pg_temp AS $$
BEGIN
  DELETE FROM realtime_rule_paths;
  INSERT INTO realtime_rule_paths
    SELECT r.at, CASE WHEN left(t.names[1], 1) = '$' THEN '$' ELSE coalesce(t.names[1], '') END, t.names, r.rule
    FROM realtime_rules, jsonb_array_elements(document->'rules') WITH ORDINALITY AS r(rule, at),
         LATERAL (SELECT array_remove(string_to_array(r.rule->>'path', '/'), '') AS names) t;
  RETURN NULL;
END $$;
DROP TRIGGER IF EXISTS realtime_index_rules ON @S@.realtime_rules;
CREATE TRIGGER realtime_index_rules AFTER INSERT OR UPDATE ON @S@.realtime_rules
  FOR EACH STATEMENT EXECUTE FUNCTION @S@.realtime_index_rules();
UPDATE @S@.realtime_rules SET document = document;  -- the document an older install left

-- The deepest rule whose pattern covers the key (the first in the document among equals), its
-- captures and the names below its node.
CREATE OR REPLACE FUNCTION @S@.realtime_governing(p_key text, OUT rule jsonb, OUT captures jsonb, OUT below text[])
LANGUAGE plpgsql STABLE SET search_path = @S@, pg_temp AS $$
DECLARE
  names text[] := array_remove(string_to_array(p_key, '/'), '');
  candidate jsonb; pattern text[]; found jsonb; n integer; best integer := -1; ok boolean;
BEGIN
  FOR candidate, pattern IN SELECT p.rule, p.pattern FROM realtime_rule_paths p
                            WHERE p.head IN (coalesce(names[1], ''), '$', '') ORDER BY p.at LOOP
    n := coalesce(array_length(pattern, 1), 0);
    CONTINUE WHEN n > coalesce(array_length(names, 1), 0) OR n <= best;
    found := '{}'; ok := true;
    FOR i IN 1..n LOOP
      IF left(pattern[i], 1) = '$' THEN found := found || jsonb_build_object(pattern[i], names[i]);
      ELSIF pattern[i] <> names[i] THEN ok := false; EXIT; END IF;
    END LOOP;
    IF ok THEN rule := candidate; captures := found; best := n; END IF;
  END LOOP;
  below := coalesce(names[best + 1:], '{}');
END $$;

-- A capture's value ("$uid"); "$name#" its trailing number without leading zeros ("rank-003": "3").
CREATE OR REPLACE FUNCTION @S@.realtime_capture(p_captures jsonb, p_name text) RETURNS text LANGUAGE plpgsql IMMUTABLE
SET search_path = @S@, pg_temp AS $$
DECLARE digits text;
BEGIN
  IF length(p_name) < 2 OR right(p_name, 1) <> '#' THEN RETURN coalesce(p_captures->>p_name, ''); END IF;
  digits := substring(coalesce(p_captures->>left(p_name, -1), '') from '[0-9]*$');
  IF digits = '' THEN RETURN ''; END IF;
  RETURN CASE WHEN ltrim(digits, '0') = '' THEN '0' ELSE ltrim(digits, '0') END;
END $$;

-- A path of the document with its captures filled in (also after a prefix: "rank-$level#"), as a storage key.
CREATE OR REPLACE FUNCTION @S@.realtime_filled(p_pattern text, p_captures jsonb) RETURNS text LANGUAGE sql IMMUTABLE
SET search_path = @S@, pg_temp AS $$
  SELECT coalesce(string_agg('/' || CASE WHEN strpos(name, '$') > 0
                                     THEN left(name, strpos(name, '$') - 1)
                                          || realtime_capture(p_captures, substr(name, strpos(name, '$')))
                                     ELSE name END,
                             '' ORDER BY at), '')
  FROM unnest(array_remove(string_to_array(p_pattern, '/'), '')) WITH ORDINALITY AS t(name, at) $$;

-- The owner capture is the caller's uid, or the caller's own id at a provider the rule names
-- ("ownerProviders") and the caller's account has linked.
CREATE OR REPLACE FUNCTION @S@.realtime_is_caller(p_uid text, p_rule jsonb, p_captures jsonb) RETURNS boolean
LANGUAGE sql STABLE SET search_path = @S@, pg_temp AS $$
  SELECT coalesce(p_uid <> '' AND (p_captures->>(p_rule->>'owner') = p_uid OR EXISTS (
    SELECT 1 FROM signin_providers p
    WHERE p.uid = p_uid AND p.subject <> '' AND p.subject = p_captures->>(p_rule->>'owner')
      AND p.provider IN (SELECT jsonb_array_elements_text(coalesce(p_rule->'ownerProviders', '[]'))))), false) $$;

CREATE OR REPLACE FUNCTION @S@.realtime_check_read(p_key text) RETURNS void LANGUAGE plpgsql STABLE
SET search_path = @S@, pg_temp AS $$
DECLARE g record; me text := signin_bound_uid(); allowed boolean := false;
BEGIN
  IF NOT realtime_judged() THEN RETURN; END IF;
  g := realtime_governing(p_key);
  IF g.rule IS NOT NULL THEN
    allowed := CASE coalesce(g.rule->>'read', 'owner')
      WHEN 'anyone' THEN true
      WHEN 'signedIn' THEN coalesce(me, '') <> ''
      WHEN 'owner' THEN realtime_is_caller(me, g.rule, g.captures)
      ELSE false END;
  END IF;
  IF NOT allowed THEN
    RAISE EXCEPTION 'the storage refused to read "%"', realtime_shown_key(p_key) USING ERRCODE = '42501';
  END IF;
END $$;

-- The field check of the leaf below a rule's node: by its relative path, else by a pattern of
-- the same length whose "$name" stands for any one name.
CREATE OR REPLACE FUNCTION @S@.realtime_field_of(p_rule jsonb, p_below text[]) RETURNS jsonb
LANGUAGE plpgsql IMMUTABLE SET search_path = @S@, pg_temp AS $$
DECLARE f record; names text[]; ok boolean; n integer := coalesce(array_length(p_below, 1), 0);
BEGIN
  IF p_rule->'fields' ? array_to_string(p_below, '/') THEN RETURN p_rule->'fields'->array_to_string(p_below, '/'); END IF;
  FOR f IN SELECT key, value FROM jsonb_each(p_rule->'fields') ORDER BY key LOOP
    names := array_remove(string_to_array(f.key, '/'), '');
    CONTINUE WHEN coalesce(array_length(names, 1), 0) <> n;
    ok := true;
    FOR i IN 1..n LOOP
      IF left(names[i], 1) <> '$' AND names[i] <> p_below[i] THEN ok := false; EXIT; END IF;
    END LOOP;
    IF ok THEN RETURN f.value; END IF;
  END LOOP;
  RETURN NULL;
END $$;

-- A leaf's value holds a field check; an integer is one the game reads (32 bits).
CREATE OR REPLACE FUNCTION @S@.realtime_check_holds(c jsonb, p_captures jsonb, p_value jsonb) RETURNS boolean
LANGUAGE plpgsql IMMUTABLE SET search_path = @S@, pg_temp AS $$
DECLARE t text := jsonb_typeof(p_value);
BEGIN
  IF c ? 'type' AND NOT (CASE c->>'type'
      WHEN 'integer' THEN t = 'number' AND p_value::text ~ '^-?[0-9]{1,10}$'
                          AND p_value::text::numeric BETWEEN -2147483648 AND 2147483647
      WHEN 'number' THEN t = 'number' WHEN 'text' THEN t = 'string' WHEN 'boolean' THEN t = 'boolean'
      ELSE false END) THEN RETURN false; END IF;
  IF t = 'number' AND c ? 'min' AND p_value::text::numeric < (c->>'min')::numeric THEN RETURN false; END IF;
  IF t = 'number' AND c ? 'max' AND p_value::text::numeric > (c->>'max')::numeric THEN RETURN false; END IF;
  IF t = 'string' AND c ? 'maxLength' AND length(convert_to(p_value #>> '{}', 'UTF8')) > (c->>'maxLength')::integer
    THEN RETURN false; END IF;
  IF c ? 'equals' AND NOT (t = 'string' AND p_value #>> '{}' = p_captures->>(c->>'equals')) THEN RETURN false; END IF;
  IF c ? 'pattern' AND NOT (t = 'string' AND p_value #>> '{}' ~ ('^(?:' || (c->>'pattern') || ')$')) THEN RETURN false; END IF;
  IF coalesce((c->>'visible')::boolean, false) AND NOT (t = 'string' AND signin_holds_only_visible(p_value #>> '{}')) THEN
    RETURN false;
  END IF;
  RETURN true;
END $$;

-- A rule with fields holds only those leaves; its "checks" hold for the leaves they name.
CREATE OR REPLACE FUNCTION @S@.realtime_fields_hold(p_rule jsonb, p_below text[], p_captures jsonb, p_value jsonb)
RETURNS boolean
LANGUAGE plpgsql IMMUTABLE SET search_path = @S@, pg_temp AS $$
DECLARE
  field jsonb := realtime_field_of(p_rule, p_below);
  named jsonb := CASE WHEN p_rule ? 'checks' THEN realtime_field_of(jsonb_build_object('fields', p_rule->'checks'), p_below) END;
BEGIN
  IF p_rule->'fields' IS NOT NULL AND (field IS NULL OR NOT realtime_check_holds(field, p_captures, p_value)) THEN
    RETURN false;
  END IF;
  RETURN named IS NULL OR realtime_check_holds(named, p_captures, p_value);
END $$;

CREATE OR REPLACE FUNCTION @S@.realtime_is_integer(p_value jsonb) RETURNS boolean LANGUAGE sql IMMUTABLE
SET search_path = @S@, pg_temp AS $$ SELECT jsonb_typeof(p_value) = 'number' AND p_value::text ~ '^-?[0-9]+$' $$;

-- The ranking rooms (DatabaseRules.h, "rankRoom" and "rankEntry"): a room's count equals the
-- number of its entries, the placeholder aside.
CREATE OR REPLACE FUNCTION @S@.realtime_room_count_holds(p_rule jsonb, p_room text) RETURNS boolean
LANGUAGE plpgsql STABLE SET search_path = @S@, pg_temp AS $$
DECLARE prefix text := p_room || '/userList'; stored text; entries bigint;
BEGIN
  SELECT value INTO stored FROM realtime_nodes WHERE key = p_room || '/count';
  SELECT count(DISTINCT split_part(substr(n.key, length(prefix) + 2), '/', 1)) INTO entries
    FROM realtime_nodes n WHERE n.key >= prefix || '/' AND n.key < prefix || '0'
      AND split_part(substr(n.key, length(prefix) + 2), '/', 1) <> coalesce(p_rule->>'placeholder', '');
  RETURN CASE WHEN realtime_is_integer(realtime_leaf(stored)) THEN stored::numeric = entries ELSE false END;
END $$;

CREATE OR REPLACE FUNCTION @S@.realtime_has_children(p_key text) RETURNS boolean LANGUAGE sql STABLE
SET search_path = @S@, pg_temp AS $$
  SELECT EXISTS (SELECT 1 FROM realtime_nodes n WHERE n.key >= p_key || '/' AND n.key < p_key || '0') $$;

CREATE OR REPLACE FUNCTION @S@.realtime_value_at(p_key text) RETURNS jsonb LANGUAGE sql STABLE
SET search_path = @S@, pg_temp AS $$ SELECT realtime_leaf(value) FROM realtime_nodes WHERE key = p_key $$;

-- When a leaf last took the value it held before the batch being judged.
CREATE OR REPLACE FUNCTION @S@.realtime_changed_before(p_key text) RETURNS timestamptz LANGUAGE sql STABLE
SET search_path = @S@, pg_temp AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM realtime_changes c WHERE c.tx = txid_current() AND c.key = p_key)
              THEN (SELECT c.old_changed_at FROM realtime_changes c WHERE c.tx = txid_current() AND c.key = p_key)
              ELSE (SELECT n.changed_at FROM realtime_nodes n WHERE n.key = p_key) END $$;

-- A leaf's value before the batch being judged: as logged when the batch touched it, else as stored.
CREATE OR REPLACE FUNCTION @S@.realtime_leaf_before(p_key text) RETURNS jsonb LANGUAGE sql STABLE
SET search_path = @S@, pg_temp AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM realtime_changes c WHERE c.tx = txid_current() AND c.key = p_key)
              THEN (SELECT realtime_leaf(c.old_value) FROM realtime_changes c WHERE c.tx = txid_current() AND c.key = p_key)
              ELSE realtime_value_at(p_key) END $$;

-- The arena's seasons (DatabaseRules.h): a packed date's instant in 100 ns ticks since 0001-01-01
-- UTC, and the server's clock in the same ticks.
CREATE OR REPLACE FUNCTION @S@.realtime_packed_ticks(p_value jsonb) RETURNS bigint LANGUAGE plpgsql IMMUTABLE
SET search_path = @S@, pg_temp AS $$
BEGIN
  IF p_value IS NULL OR jsonb_typeof(p_value) <> 'string' OR (p_value #>> '{}') !~ '^-?[0-9]{1,19}$' THEN
    RETURN NULL;
  END IF;
  RETURN (p_value #>> '{}')::bigint & 4611686018427387903;
EXCEPTION WHEN numeric_value_out_of_range THEN RETURN NULL;
END $$;

CREATE OR REPLACE FUNCTION @S@.realtime_server_ticks() RETURNS bigint LANGUAGE sql VOLATILE
SET search_path = @S@, pg_temp AS $$
  SELECT (extract(epoch FROM clock_timestamp()) * 10000000)::bigint + 621355968000000000 $$;

-- One season advance of a level's record, judged leaf by leaf on the record as the write leaves it.
CREATE OR REPLACE FUNCTION @S@.realtime_season_advance_allows(p_rule jsonb, p_captures jsonb, p_below text[], p_key text,
                                                              p_old jsonb, p_new jsonb) RETURNS boolean
LANGUAGE plpgsql STABLE SET search_path = @S@, pg_temp AS $$
DECLARE
  node text := left(p_key, length(p_key) - length(p_below[1]) - 1);
  now_ticks bigint := realtime_server_ticks();
  slack bigint := 6000000000;
  start_ticks bigint := realtime_packed_ticks(realtime_value_at(node || '/seasonStart'));
  end_ticks bigint := realtime_packed_ticks(realtime_value_at(node || '/seasonEnd'));
  level text := realtime_capture(p_captures, '$level#');
  stored_end bigint := realtime_packed_ticks(realtime_leaf_before(node || '/seasonEnd'));
BEGIN
  IF p_new IS NULL OR coalesce(array_length(p_below, 1), 0) <> 1 THEN RETURN false; END IF;
  -- The season stored before this write is over, its summary period too: every part of the
  -- record changes only in that write, which then leaves an end ahead.
  IF stored_end IS NULL
     OR stored_end + (coalesce((p_rule->>'summaryMinutes')::numeric, 0) * 600000000)::bigint > now_ticks THEN
    RETURN false;
  END IF;
  IF start_ticks IS NULL OR end_ticks IS NULL OR end_ticks <= start_ticks OR start_ticks < now_ticks - slack
     OR start_ticks > now_ticks + slack THEN
    RETURN false;
  END IF;
  IF p_rule ? 'seasonMinutes' THEN
    IF level !~ '^[0-9]{1,3}$' THEN RETURN false; END IF;
    IF p_rule->'seasonMinutes'->(level::integer) IS NULL
       OR end_ticks - start_ticks <> ((p_rule->'seasonMinutes'->>(level::integer))::numeric * 600000000)::bigint THEN
      RETURN false;
    END IF;
  END IF;
  IF p_below[1] = 'seasonCount' THEN
    RETURN realtime_is_integer(p_old) AND realtime_is_integer(p_new)
           AND p_new::text::numeric = p_old::text::numeric + 1;
  END IF;
  -- One of the level's start lists ("mapCounts": how many each level has).
  IF p_below[1] = 'indexMap' AND p_rule ? 'mapCounts' THEN
    RETURN level ~ '^[0-9]{1,3}$' AND realtime_is_integer(p_new) AND p_new::text::numeric >= 0
           AND p_new::text::numeric < coalesce((p_rule->'mapCounts'->>(level::integer))::numeric, 0);
  END IF;
  RETURN p_below[1] IN ('seasonEnd', 'seasonStart', 'indexMap');
END $$;

-- An arena room's season as stored before the batch is below the level's current one.
CREATE OR REPLACE FUNCTION @S@.realtime_room_ended(p_rule jsonb, p_captures jsonb, p_room text) RETURNS boolean
LANGUAGE sql STABLE SET search_path = @S@, pg_temp AS $$
  SELECT coalesce(realtime_is_integer(s) AND realtime_is_integer(c) AND s::text::numeric < c::text::numeric, false)
  FROM (SELECT realtime_leaf_before(p_room || '/season') AS s,
               realtime_value_at(realtime_filled(p_rule->>'seasonAt', p_captures)) AS c) t $$;

-- An arena room's entries keep their last values: its season is below the current one, or the
-- current one's stored end ("seasonEndAt") has passed by the server's clock.
CREATE OR REPLACE FUNCTION @S@.realtime_room_frozen(p_rule jsonb, p_captures jsonb, p_room text) RETURNS boolean
LANGUAGE sql STABLE SET search_path = @S@, pg_temp AS $$
  SELECT coalesce(realtime_is_integer(s) AND realtime_is_integer(c) AND s::text::numeric < c::text::numeric, false)
      OR coalesce(realtime_packed_ticks(realtime_value_at(realtime_filled(p_rule->>'seasonEndAt', p_captures)))
                  <= realtime_server_ticks(), false)
  FROM (SELECT realtime_value_at(p_room || '/season') AS s,
               realtime_value_at(realtime_filled(p_rule->>'seasonAt', p_captures)) AS c) t $$;

CREATE OR REPLACE FUNCTION @S@.realtime_rank_allows(p_uid text, p_rule jsonb, p_captures jsonb, p_below text[],
                                                    p_key text, p_old jsonb, p_new jsonb) RETURNS boolean
LANGUAGE plpgsql STABLE SET search_path = @S@, pg_temp AS $$
DECLARE
  names text[] := array_remove(string_to_array(p_key, '/'), '');
  depth integer := coalesce(array_length(names, 1), 0) - coalesce(array_length(p_below, 1), 0);
  node text := '/' || array_to_string(names[1:depth], '/');
  before numeric; after numeric; room text;
  season_at text := coalesce(p_rule->>'seasonAt', '');
BEGIN
  IF p_new IS NULL THEN
    -- The arena's rooms: only a whole room goes, and only once its season has ended (a room
    -- without one, an operator's, stays).
    IF season_at = '' THEN RETURN false; END IF;
    IF p_rule->>'write' = 'rankEntry' THEN
      room := '/' || array_to_string(names[1:depth - 2], '/');
      RETURN realtime_value_at(room) IS NULL AND NOT realtime_has_children(room)
             AND realtime_room_ended(p_rule, p_captures, room);
    END IF;
    IF coalesce(array_length(p_below, 1), 0) < 2 OR p_below[1] <> 'roomList' OR p_below[2] !~ '^room-[0-9]{6}$' THEN
      RETURN false;
    END IF;
    room := node || '/roomList/' || p_below[2];
    IF realtime_value_at(room) IS NOT NULL OR realtime_has_children(room)
       OR NOT realtime_room_ended(p_rule, p_captures, room) THEN
      RETURN false;
    END IF;
    IF p_below <> ARRAY['roomList', p_below[2], 'season'] THEN RETURN true; END IF;
    -- Its members' places are kept first: its summary stands, or it had no entry but the caller's.
    RETURN NOT p_rule ? 'summaryAt'
           OR realtime_summary_closed(realtime_filled(p_rule->>'summaryAt', p_captures
                                      || jsonb_build_object('$room', p_below[2], '$season', p_old::text)))
           OR coalesce(realtime_leaf_before(room || '/count') = to_jsonb(
                CASE WHEN realtime_leaf_before(room || '/userList/' || p_uid || '/userID') IS NULL THEN 0 ELSE 1 END), false);
  END IF;
  IF p_rule->>'write' = 'rankEntry' THEN
    IF p_rule ? 'placeholder' AND names[depth] = p_rule->>'placeholder' THEN
      RETURN p_below = '{}' AND p_old IS NULL AND p_new = to_jsonb(p_rule->>'placeholder');
    END IF;
    IF NOT realtime_is_caller(p_uid, p_rule, p_captures) THEN RETURN false; END IF;
    IF season_at <> '' AND realtime_room_frozen(p_rule, p_captures, '/' || array_to_string(names[1:depth - 2], '/')) THEN
      RETURN false;
    END IF;
    IF p_below = '{score}' THEN
      IF NOT realtime_is_integer(p_new) THEN RETURN false; END IF;
      after := p_new::text::numeric;
      before := CASE WHEN realtime_is_integer(p_old) THEN p_old::text::numeric ELSE 0 END;
      IF after < before OR (p_rule ? 'scoreMax' AND after > (p_rule->>'scoreMax')::numeric)
         OR (p_rule ? 'scoreStep' AND after - before > (p_rule->>'scoreStep')::numeric) THEN
        RETURN false;
      END IF;
      -- A stored score rises once a window of the server's clock has passed since it last changed.
      IF p_rule ? 'scoreWindowSeconds' AND p_old IS NOT NULL AND after > before
         AND realtime_changed_before(p_key) > now() - make_interval(secs => (p_rule->>'scoreWindowSeconds')::double precision) THEN
        RETURN false;
      END IF;
    END IF;
    RETURN realtime_room_count_holds(p_rule, '/' || array_to_string(names[1:depth - 2], '/'));
  END IF;
  -- rankRoom
  IF NOT realtime_is_integer(p_new) THEN RETURN false; END IF;
  after := p_new::text::numeric;
  IF p_below = '{count}' THEN
    before := -1;
    IF p_old IS NULL THEN before := 0; ELSIF realtime_is_integer(p_old) THEN before := p_old::text::numeric; END IF;
    IF before < 0 OR after <> before + 1 THEN RETURN false; END IF;
    RETURN realtime_has_children(node || '/roomList/room-' || lpad(after::text, 6, '0'));
  END IF;
  IF coalesce(array_length(p_below, 1), 0) <> 3 OR p_below[1] <> 'roomList' OR p_below[2] !~ '^room-[0-9]{6}$' THEN
    RETURN false;
  END IF;
  IF p_below[3] = 'season' AND season_at <> '' THEN
    RETURN p_old IS NULL AND p_new = realtime_value_at(realtime_filled(season_at, p_captures));
  END IF;
  IF p_below[3] <> 'count' THEN RETURN false; END IF;
  room := node || '/roomList/' || p_below[2];
  IF p_old IS NULL THEN RETURN after = 0 AND realtime_room_count_holds(p_rule, room); END IF;
  IF NOT realtime_is_integer(p_old) OR after <> p_old::text::numeric + 1 THEN RETURN false; END IF;
  IF p_rule ? 'roomSize' AND after > (p_rule->>'roomSize')::numeric THEN RETURN false; END IF;
  RETURN realtime_has_children(room || '/userList/' || p_uid) AND realtime_room_count_holds(p_rule, room);
END $$;

-- The match rooms (DatabaseRules.h, "matchRoom" and "roomMember").
CREATE OR REPLACE FUNCTION @S@.realtime_children_count(p_key text) RETURNS bigint LANGUAGE sql STABLE
SET search_path = @S@, pg_temp AS $$
  SELECT count(DISTINCT split_part(substr(n.key, length(p_key) + 2), '/', 1))
  FROM realtime_nodes n WHERE n.key >= p_key || '/' AND n.key < p_key || '0' $$;

CREATE OR REPLACE FUNCTION @S@.realtime_is_member(p_room text, p_id jsonb) RETURNS boolean LANGUAGE sql STABLE
SET search_path = @S@, pg_temp AS $$
  SELECT coalesce(jsonb_typeof(p_id) = 'string' AND (p_id #>> '{}') ~ '^[^/]+$'
                  AND realtime_has_children(p_room || '/players/' || (p_id #>> '{}')), false) $$;

-- A member's place by its stored score entry (null without one): the ones still alive by score,
-- then the destroyed by the length of their record, then by score.
CREATE OR REPLACE FUNCTION @S@.realtime_int_at(p_key text) RETURNS numeric LANGUAGE sql STABLE
SET search_path = @S@, pg_temp AS $$
  SELECT CASE WHEN realtime_is_integer(v) THEN v::text::numeric ELSE 0 END FROM (SELECT realtime_value_at(p_key) AS v) t $$;

CREATE OR REPLACE FUNCTION @S@.realtime_place_key(p_room text, p_id text) RETURNS numeric[] LANGUAGE sql STABLE
SET search_path = @S@, pg_temp AS $$
  SELECT CASE WHEN NOT realtime_has_children(e) THEN NULL
              WHEN realtime_int_at(e || '/life') <> 0 THEN ARRAY[1, realtime_int_at(e || '/scores'), 0]
              ELSE ARRAY[0, realtime_int_at(e || '/dataLength'), realtime_int_at(e || '/scores')] END
  FROM (SELECT p_room || '/playerScores/' || p_id AS e) t $$;

-- The winner a member may name: a member whose score entry places it first (ties allowed).
CREATE OR REPLACE FUNCTION @S@.realtime_is_rightful_winner(p_room text, p_winner jsonb) RETURNS boolean
LANGUAGE sql STABLE SET search_path = @S@, pg_temp AS $$
  SELECT coalesce(realtime_is_member(p_room, p_winner) AND realtime_place_key(p_room, p_winner #>> '{}') IS NOT NULL
    AND NOT EXISTS (
      SELECT 1 FROM (SELECT DISTINCT split_part(substr(n.key, length(p_room) + 10), '/', 1) AS id FROM realtime_nodes n
                     WHERE n.key >= p_room || '/players/' AND n.key < p_room || '/players0') m
      WHERE realtime_place_key(p_room, m.id) > realtime_place_key(p_room, p_winner #>> '{}')), false) $$;

CREATE OR REPLACE FUNCTION @S@.realtime_match_room_allows(p_uid text, p_rule jsonb, p_below text[], p_key text,
                                                          p_old jsonb, p_new jsonb) RETURNS boolean
LANGUAGE plpgsql STABLE SET search_path = @S@, pg_temp AS $$
DECLARE
  names text[] := array_remove(string_to_array(p_key, '/'), '');
  depth integer := coalesce(array_length(names, 1), 0) - coalesce(array_length(p_below, 1), 0);
  node text := '/' || array_to_string(names[1:depth], '/');
  room text; top jsonb; is_master boolean; alone boolean; members bigint;
  master_starts boolean := coalesce(p_rule->>'startBy', '') <> 'member';
  started boolean := coalesce(realtime_value_at(node || '/start') = 'true'::jsonb, false);
BEGIN
  IF p_rule->>'write' = 'roomMember' THEN
    IF p_new IS NULL THEN RETURN true; END IF;  -- the owner's own entry goes
    room := '/' || array_to_string(names[1:depth - 2], '/');
    IF NOT realtime_is_member(room, to_jsonb(p_uid)) THEN RETURN false; END IF;
    IF names[depth - 1] <> 'players' OR p_old IS NOT NULL THEN RETURN true; END IF;
    top := realtime_value_at(room || '/max');
    RETURN coalesce(realtime_value_at(room || '/start') IS DISTINCT FROM 'true'::jsonb AND realtime_is_integer(top)
                    AND realtime_children_count(room || '/players') <= top::text::numeric, false);
  END IF;
  IF p_new IS NULL OR coalesce(array_length(p_below, 1), 0) <> 1 OR NOT realtime_is_member(node, to_jsonb(p_uid)) THEN
    RETURN false;
  END IF;
  is_master := coalesce(realtime_value_at(node || '/master') = to_jsonb(p_uid), false);
  members := realtime_children_count(node || '/players');
  alone := members = 1;
  IF p_below[1] = 'start' THEN
    -- Once started, a room stays started.
    IF NOT master_starts THEN RETURN p_old IS DISTINCT FROM 'true'::jsonb; END IF;
    -- The master starts a full room, once.
    top := realtime_value_at(node || '/max');
    RETURN is_master AND p_old IS DISTINCT FROM 'true'::jsonb
           AND (p_new IS DISTINCT FROM 'true'::jsonb OR coalesce(realtime_is_integer(top) AND members = top::text::numeric, false));
  END IF;
  IF p_below[1] = 'winner' THEN RETURN p_old IS NULL AND started AND realtime_is_rightful_winner(node, p_new); END IF;
  IF p_below[1] = 'master' AND coalesce((p_rule->>'masterWhenAlone')::boolean, false) AND p_new = to_jsonb(p_uid)
     AND alone THEN
    RETURN true;
  END IF;
  -- Set up by the master while it opens the room: made new (before a master's start), or still
  -- alone in it before the start.
  RETURN p_below[1] = ANY (ARRAY['roomId', 'master', 'max', 'coins', 'gems', 'medals']) AND is_master
         AND ((p_old IS NULL AND NOT (master_starts AND started)) OR (alone AND NOT started));
END $$;

-- A level field's move (DatabaseRules.h, "levelMove"): one step, once the season of the stored
-- level has ended since the node's season, which the move brings up to it; the season never falls.
CREATE OR REPLACE FUNCTION @S@.realtime_level_move_allows(p_move jsonb, p_captures jsonb, p_below text[], p_key text,
                                                          p_old jsonb, p_new jsonb) RETURNS boolean
LANGUAGE plpgsql STABLE SET search_path = @S@, pg_temp AS $$
DECLARE node text := left(p_key, length(p_key) - length(p_below[1]) - 1); current jsonb; season_before jsonb;
BEGIN
  IF coalesce(array_length(p_below, 1), 0) <> 1 THEN RETURN true; END IF;
  IF p_below[1] = p_move->>'season' THEN
    RETURN NOT coalesce(realtime_is_integer(p_old) AND realtime_is_integer(p_new)
                        AND p_new::text::numeric < p_old::text::numeric, false);
  END IF;
  IF p_below[1] <> p_move->>'level' THEN RETURN true; END IF;
  IF p_old IS NULL THEN RETURN p_new = '0'::jsonb; END IF;
  IF NOT (realtime_is_integer(p_old) AND realtime_is_integer(p_new))
     OR abs(p_new::text::numeric - p_old::text::numeric) > 1 THEN
    RETURN false;
  END IF;
  current := realtime_value_at(realtime_filled(p_move->>'seasonAt', p_captures || jsonb_build_object('$level', p_old::text)));
  season_before := realtime_leaf_before(node || '/' || (p_move->>'season'));
  RETURN coalesce(realtime_is_integer(current) AND realtime_is_integer(season_before)
                  AND season_before::text::numeric < current::text::numeric
                  AND realtime_value_at(node || '/' || (p_move->>'season')) = current, false);
END $$;

-- A count's rise (DatabaseRules.h, "countUp"), with the caller's own entry in the table of who
-- counted when the rule keeps one ("reporters").
CREATE OR REPLACE FUNCTION @S@.realtime_count_up_allows(p_uid text, p_rule jsonb, p_below text[], p_key text)
RETURNS boolean LANGUAGE plpgsql STABLE SET search_path = @S@, pg_temp AS $$
DECLARE
  names text[] := array_remove(string_to_array(p_key, '/'), '');
  depth integer := coalesce(array_length(names, 1), 0) - coalesce(array_length(p_below, 1), 0);
  node text := '/' || array_to_string(names[1:depth], '/');
  counter text := node || '/' || array_to_string(array_remove(string_to_array(p_rule->>'counter', '/'), ''), '/');
  before jsonb := realtime_leaf_before(counter);
  after jsonb := realtime_value_at(counter);
  risen boolean := coalesce(realtime_is_integer(after) AND after::text::numeric
                            = CASE WHEN realtime_is_integer(before) THEN before::text::numeric + 1 ELSE 1 END, false);
  mine text;
BEGIN
  IF NOT p_rule ? 'reporters' THEN RETURN p_key = counter AND risen; END IF;
  mine := node || '/' || (p_rule->>'reporters') || '/' || p_uid;
  RETURN (p_key = counter OR p_key = mine) AND realtime_leaf_before(mine) IS NULL
         AND coalesce(realtime_value_at(mine) = 'true'::jsonb, false) AND risen;
END $$;

-- With "writtenWhole" (DatabaseRules.h, "endedSeason"), the node at that path below the rule's
-- is written whole in one write: nothing stood below it before the batch being judged.
CREATE OR REPLACE FUNCTION @S@.realtime_written_whole_allows(p_rule jsonb, p_below text[], p_key text) RETURNS boolean
LANGUAGE plpgsql STABLE SET search_path = @S@, pg_temp AS $$
DECLARE
  whole text[] := array_remove(string_to_array(coalesce(p_rule->>'writtenWhole', ''), '/'), '');
  names text[] := array_remove(string_to_array(p_key, '/'), '');
  n integer := coalesce(array_length(whole, 1), 0);
  depth integer := coalesce(array_length(names, 1), 0) - coalesce(array_length(p_below, 1), 0);
  node text;
BEGIN
  IF n = 0 THEN RETURN true; END IF;
  IF coalesce(array_length(p_below, 1), 0) < n THEN RETURN false; END IF;
  FOR i IN 1..n LOOP
    IF left(whole[i], 1) <> '$' AND whole[i] <> p_below[i] THEN RETURN false; END IF;
  END LOOP;
  node := '/' || array_to_string(names[1:depth + n], '/');
  RETURN NOT EXISTS (SELECT 1 FROM realtime_nodes x WHERE (x.key = node OR (x.key >= node || '/' AND x.key < node || '0'))
                                                   AND realtime_leaf_before(x.key) IS NOT NULL);
END $$;

-- The captures with the names the "$name"s of the rule's "writtenWhole" stand for.
CREATE OR REPLACE FUNCTION @S@.realtime_whole_captures(p_rule jsonb, p_captures jsonb, p_below text[]) RETURNS jsonb
LANGUAGE sql IMMUTABLE SET search_path = @S@, pg_temp AS $$
  SELECT p_captures || coalesce(jsonb_object_agg(w.name, p_below[w.at]), '{}')
  FROM unnest(array_remove(string_to_array(coalesce(p_rule->>'writtenWhole', ''), '/'), '')) WITH ORDINALITY AS w(name, at)
  WHERE left(w.name, 1) = '$' AND w.at <= coalesce(array_length(p_below, 1), 0) $$;

-- Each name a capture with a form in "keys" stands for is in that form (DatabaseRules.h).
CREATE OR REPLACE FUNCTION @S@.realtime_keys_hold(p_rule jsonb, p_captures jsonb) RETURNS boolean
LANGUAGE sql IMMUTABLE SET search_path = @S@, pg_temp AS $$
  SELECT NOT EXISTS (SELECT 1 FROM jsonb_each_text(coalesce(p_rule->'keys', '{}')) AS k(capture, form)
                     WHERE p_captures ? k.capture AND (p_captures->>k.capture) !~ ('^(?:' || k.form || ')$')) $$;

-- A room's entries (the nodes of its "userList", not a leaf such as its placeholder) by their id,
-- with their number at the field "rankedBy" (0 when it holds no integer), as the room stands.
CREATE OR REPLACE FUNCTION @S@.realtime_room_entries(p_rule jsonb, p_room text) RETURNS TABLE (id text, score numeric)
LANGUAGE sql STABLE SET search_path = @S@, pg_temp AS $$
  SELECT e.id, realtime_int_at(p_room || '/userList/' || e.id || '/' || coalesce(p_rule->>'rankedBy', ''))
  FROM (SELECT DISTINCT split_part(substr(n.key, length(p_room) + 11), '/', 1) AS id FROM realtime_nodes n
        WHERE n.key >= p_room || '/userList/' AND n.key < p_room || '/userList0'
          AND strpos(substr(n.key, length(p_room) + 11), '/') > 0) e $$;

-- A room's summary is whole: its "listCount" an integer, with as many places under "listRanks".
CREATE OR REPLACE FUNCTION @S@.realtime_summary_closed(p_summary text) RETURNS boolean LANGUAGE sql STABLE
SET search_path = @S@, pg_temp AS $$
  SELECT coalesce(realtime_is_integer(realtime_value_at(p_summary || '/listCount'))
                  AND realtime_value_at(p_summary || '/listCount')::text::numeric = realtime_children_count(p_summary || '/listRanks'),
                  false) $$;

-- With "fromRoom" (DatabaseRules.h, "endedSeason"), the node summarises that room: written by one
-- of its entries while the room holds the node's season, ranking only the room's entries; with
-- "rankedBy", each in a place its stored number gives it among them, every one of them counted.
DROP FUNCTION IF EXISTS @S@.realtime_from_room_allows(text, jsonb, jsonb, text[]);
CREATE OR REPLACE FUNCTION @S@.realtime_from_room_allows(p_uid text, p_rule jsonb, p_captures jsonb, p_below text[],
                                                         p_key text, p_new jsonb) RETURNS boolean
LANGUAGE plpgsql STABLE SET search_path = @S@, pg_temp AS $$
DECLARE
  whole integer := coalesce(array_length(array_remove(string_to_array(coalesce(p_rule->>'writtenWhole', ''), '/'), ''), 1), 0);
  depth integer := coalesce(array_length(p_below, 1), 0);
  room text; season jsonb; mine numeric; summary text;
BEGIN
  IF NOT p_rule ? 'fromRoom' THEN RETURN true; END IF;
  room := realtime_filled(p_rule->>'fromRoom', p_captures);
  season := realtime_value_at(room || '/season');
  IF NOT coalesce(realtime_has_children(room || '/userList/' || p_uid) AND realtime_is_integer(season)
                  AND season::text = realtime_capture(p_captures, '$season#'), false) THEN
    RETURN false;
  END IF;
  summary := left(p_key, length(p_key) - length(array_to_string(p_below[whole + 1:], '/')) - 1);
  -- A summary closes only whole: its count of the room's entries, each of them placed.
  IF p_rule ? 'rankedBy' AND NOT coalesce(realtime_summary_closed(summary)
      AND realtime_value_at(summary || '/listCount') = to_jsonb((SELECT count(*) FROM realtime_room_entries(p_rule, room))), false) THEN
    RETURN false;
  END IF;
  IF depth = whole + 2 AND p_below[whole + 1] = 'listRanks' THEN
    IF NOT realtime_has_children(room || '/userList/' || p_below[whole + 2]) THEN RETURN false; END IF;
    IF NOT p_rule ? 'rankedBy' THEN RETURN true; END IF;
    SELECT e.score INTO mine FROM realtime_room_entries(p_rule, room) e WHERE e.id = p_below[whole + 2];
    -- Behind every entry with more, ahead of none with less (ties go either way).
    RETURN realtime_is_integer(p_new)
           AND p_new::text::numeric > (SELECT count(*) FROM realtime_room_entries(p_rule, room) e WHERE e.score > mine)
           AND p_new::text::numeric <= (SELECT count(*) FROM realtime_room_entries(p_rule, room) e WHERE e.score >= mine);
  END IF;
  RETURN true;
END $$;

-- The nodes stored at a pattern's paths ("$name" any one name).
CREATE OR REPLACE FUNCTION @S@.realtime_matching(p_names text[]) RETURNS TABLE (node text) LANGUAGE sql STABLE
SET search_path = @S@, pg_temp AS $$
  WITH parts AS (SELECT n.name, n.at, left(n.name, 1) = '$' AS capture FROM unnest(p_names) WITH ORDINALITY AS n(name, at)),
  first AS (SELECT coalesce(min(at), 2147483647) AS at FROM parts WHERE capture),
  shape AS (SELECT '^(' || string_agg(CASE WHEN p.capture THEN '/[^/]+'
                                      ELSE '/' || regexp_replace(p.name, '([^A-Za-z0-9])', '\\\1', 'g') END, '' ORDER BY p.at)
                   || ')(/|$)' AS re,
                   coalesce(string_agg('/' || p.name, '' ORDER BY p.at) FILTER (WHERE p.at < f.at), '') AS fixed
            FROM parts p, first f GROUP BY f.at)
  SELECT DISTINCT substring(x.key from s.re) FROM shape s
  JOIN realtime_nodes x ON x.key >= s.fixed || '/' AND x.key < s.fixed || '0' AND x.key ~ s.re $$;

-- How many of the rule's nodes hold the caller's own entry ("perCaller", DatabaseRules.h): its mark
-- in a count's "reporters", or its room entry in a room that has not started.
CREATE OR REPLACE FUNCTION @S@.realtime_caller_holds(p_uid text, p_rule jsonb) RETURNS bigint LANGUAGE sql STABLE
SET search_path = @S@, pg_temp AS $$
  SELECT count(*) FROM realtime_matching(CASE WHEN p_rule->>'write' = 'countUp'
      THEN array_remove(string_to_array(p_rule->>'path', '/'), '')
           || array_remove(string_to_array(p_rule->>'reporters', '/'), '') || p_uid
      ELSE array_replace(array_remove(string_to_array(p_rule->>'path', '/'), ''), p_rule->>'owner', p_uid) END) m
  WHERE p_rule->>'write' <> 'roomMember'
     OR realtime_value_at(regexp_replace(m.node, '(/[^/]+){2}$', '') || '/start') IS DISTINCT FROM 'true'::jsonb $$;

CREATE OR REPLACE FUNCTION @S@.realtime_allows(p_uid text, p_key text, p_old jsonb, p_new jsonb) RETURNS boolean
LANGUAGE plpgsql STABLE SET search_path = @S@, pg_temp AS $$
DECLARE g record := realtime_governing(p_key); r jsonb := g.rule; flag text; marks bigint; top text; prefix text;
  whole jsonb;
BEGIN
  IF r IS NULL OR coalesce(p_uid, '') = '' THEN RETURN false; END IF;
  -- A ranking room's placeholder entry is a leaf of its own, checked as such by the room's rules.
  IF p_new IS NOT NULL AND NOT (r->>'write' = 'rankEntry' AND r ? 'placeholder'
                                AND realtime_capture(g.captures, r->>'owner') = r->>'placeholder')
     AND NOT realtime_fields_hold(r, g.below, g.captures, p_new) THEN
    RETURN false;
  END IF;
  whole := realtime_whole_captures(r, g.captures, g.below);
  IF NOT realtime_keys_hold(r, whole) THEN RETURN false; END IF;
  IF r ? 'levelMove' AND p_new IS NOT NULL
     AND NOT realtime_level_move_allows(r->'levelMove', g.captures, g.below, p_key, p_old, p_new) THEN
    RETURN false;
  END IF;
  -- A ban refuses every write of the banned caller ("$caller" in a lock path): any lock path
  -- (one or a list) that holds a non-zero value.
  IF r ? 'lockedBy' AND EXISTS (
       SELECT 1 FROM jsonb_array_elements_text(CASE jsonb_typeof(r->'lockedBy') WHEN 'array' THEN r->'lockedBy'
                                                ELSE jsonb_build_array(r->'lockedBy') END) AS l(lock)
       JOIN realtime_nodes n ON n.key = realtime_filled(l.lock, g.captures || jsonb_build_object('$caller', p_uid))
       WHERE NOT coalesce(jsonb_typeof(realtime_leaf(n.value)) = 'number' AND realtime_leaf(n.value)::text::numeric = 0, false)) THEN
    RETURN false;
  END IF;
  -- A report goes only to an account the data knows; one account holds its entries in a bounded
  -- number of nodes.
  IF p_new IS NOT NULL AND r ? 'subjectAt' AND realtime_value_at(realtime_filled(r->>'subjectAt', g.captures)) IS NULL
     AND NOT realtime_has_children(realtime_filled(r->>'subjectAt', g.captures)) THEN
    RETURN false;
  END IF;
  IF p_new IS NOT NULL AND p_old IS NULL AND r ? 'perCaller'
     AND realtime_caller_holds(p_uid, r) > (r->>'perCaller')::bigint THEN
    RETURN false;
  END IF;
  CASE coalesce(r->>'write', 'admin')
  WHEN 'owner' THEN RETURN realtime_is_caller(p_uid, r, g.captures);
  WHEN 'deleteByOwner' THEN RETURN p_new IS NULL AND realtime_is_caller(p_uid, r, g.captures);
  WHEN 'createOnce' THEN
    IF p_old IS NOT NULL OR p_new IS NULL THEN RETURN false; END IF;
    IF r ? 'owner' AND NOT realtime_is_caller(p_uid, r, g.captures) THEN RETURN false; END IF;
    IF NOT r ? 'limit' THEN RETURN true; END IF;
    prefix := realtime_filled(r->'limit'->>'count', g.captures);
    SELECT count(DISTINCT split_part(substr(n.key, length(prefix) + 2), '/', 1)) INTO marks
      FROM realtime_nodes n WHERE n.key >= prefix || '/' AND n.key < prefix || '0';
    SELECT value INTO top FROM realtime_nodes WHERE key = realtime_filled(r->'limit'->>'max', g.captures);
    RETURN top IS NOT NULL AND jsonb_typeof(top::jsonb) = 'number' AND marks <= top::numeric;
  WHEN 'rankRoom', 'rankEntry' THEN RETURN realtime_rank_allows(p_uid, r, g.captures, g.below, p_key, p_old, p_new);
  WHEN 'endedSeason' THEN
    top := realtime_capture(g.captures, '$season#');
    flag := realtime_value_at(realtime_filled(r->>'seasonAt', g.captures))::text;
    RETURN p_new IS NOT NULL AND p_old IS NULL AND top <> '' AND length(top) <= 9 AND flag IS NOT NULL AND realtime_is_integer(flag::jsonb)
           AND top::numeric < flag::numeric AND realtime_written_whole_allows(r, g.below, p_key)
           AND realtime_from_room_allows(p_uid, r, whole, g.below, p_key, p_new);
  WHEN 'seasonAdvance' THEN RETURN realtime_season_advance_allows(r, g.captures, g.below, p_key, p_old, p_new);
  WHEN 'matchRoom' THEN RETURN realtime_match_room_allows(p_uid, r, g.below, p_key, p_old, p_new);
  WHEN 'roomMember' THEN
    RETURN realtime_is_caller(p_uid, r, g.captures) AND realtime_match_room_allows(p_uid, r, g.below, p_key, p_old, p_new);
  WHEN 'countUp' THEN
    IF p_new IS NULL OR g.captures->>(r->>'notBy') = p_uid THEN RETURN false; END IF;
    RETURN realtime_count_up_allows(p_uid, r, g.below, p_key);
  ELSE RETURN false;
  END CASE;
END $$;

-- The node whose count or "written once" the change of a leaf is judged on, if any: a gift
-- code's marks, a room (its entries, players, count or summary), a record that moves by steps.
CREATE OR REPLACE FUNCTION @S@.realtime_judged_node(p_key text) RETURNS text LANGUAGE plpgsql STABLE
SET search_path = @S@, pg_temp AS $$
DECLARE
  g record := realtime_governing(p_key);
  names text[] := array_remove(string_to_array(p_key, '/'), '');
  depth integer := coalesce(array_length(names, 1), 0) - coalesce(array_length(g.below, 1), 0);
  node text := '/' || array_to_string(names[1:depth], '/');
BEGIN
  CASE coalesce(g.rule->>'write', '')
  WHEN 'createOnce' THEN RETURN CASE WHEN g.rule ? 'limit' THEN realtime_filled(g.rule->'limit'->>'count', g.captures) END;
  WHEN 'roomMember', 'rankEntry' THEN RETURN '/' || array_to_string(names[1:depth - 2], '/');
  WHEN 'rankRoom' THEN
    RETURN node || CASE WHEN g.below[1] = 'roomList' AND g.below[2] IS NOT NULL THEN '/roomList/' || g.below[2] ELSE '' END;
  WHEN 'matchRoom', 'countUp', 'seasonAdvance', 'endedSeason' THEN RETURN node;
  ELSE RETURN NULL;
  END CASE;
END $$;

-- An account's own roots: the nodes of the "owner" rules whose only capture is the owner, filled
-- in with its id (the outermost of nested ones).
CREATE OR REPLACE FUNCTION @S@.realtime_own_roots(p_uid text) RETURNS TABLE (root text) LANGUAGE sql STABLE
SET search_path = @S@, pg_temp AS $$
  WITH filled AS (
    SELECT DISTINCT realtime_filled(p.rule->>'path', jsonb_build_object(p.rule->>'owner', p_uid)) AS at
    FROM realtime_rule_paths p
    WHERE coalesce(p_uid, '') <> '' AND p.rule->>'write' = 'owner' AND coalesce(p.rule->>'owner', '') <> ''
      AND NOT EXISTS (SELECT 1 FROM unnest(p.pattern) AS n(name) WHERE left(n.name, 1) = '$' AND n.name <> p.rule->>'owner'))
  SELECT f.at FROM filled f WHERE NOT EXISTS (SELECT 1 FROM filled o WHERE left(f.at, length(o.at) + 1) = o.at || '/') $$;

-- The bytes (keys and stored texts) under an account's own roots.
CREATE OR REPLACE FUNCTION @S@.realtime_own_bytes(p_uid text) RETURNS bigint LANGUAGE sql STABLE
SET search_path = @S@, pg_temp AS $$
  SELECT coalesce(sum(octet_length(n.key) + octet_length(n.value)), 0)::bigint
  FROM realtime_own_roots(p_uid) o JOIN realtime_nodes n ON n.key = o.root OR (n.key >= o.root || '/' AND n.key < o.root || '0') $$;

-- Judges a batch whole: each leaf it changed, by its value before and after, the after state
-- and the values before at hand, so the order of the leaves does not matter.
CREATE OR REPLACE FUNCTION @S@.realtime_judge_batch() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER
SET search_path = @S@, pg_temp SET lock_timeout = '2s' AS $$
DECLARE me text := signin_bound_uid(); limits jsonb; changed bigint; most bigint; c record; node text; bytes bigint;
  grown bigint; room record;
BEGIN
  PERFORM realtime_require_bounded_session();
  -- A delete the caller may not make, whose leaf was never written back.
  SELECT ch.key INTO node FROM realtime_changes ch WHERE ch.tx = NEW.tx AND ch.kept ORDER BY ch.key LIMIT 1;
  IF node IS NOT NULL THEN
    RAISE EXCEPTION 'the storage refused to write "%"', realtime_shown_key(node) USING ERRCODE = '42501';
  END IF;
  SELECT coalesce(document->'limits', '{}') INTO limits FROM realtime_rules;
  most := coalesce((limits->>'changesPerWrite')::bigint, 5000);
  -- Counted before any leaf is judged: judging an oversized batch leaf by leaf would cost the
  -- server time that grows with its square. The transaction's earlier batches count too.
  -- So are the bytes it stores (keys and stored texts).
  SELECT count(*), coalesce(sum(octet_length(ch.key) + octet_length(n.value)), 0) INTO changed, bytes
    FROM realtime_changes ch LEFT JOIN realtime_nodes n ON n.key = ch.key
    WHERE ch.tx = NEW.tx AND n.value IS DISTINCT FROM ch.old_value;
  INSERT INTO realtime_judged_leaves AS j VALUES (pg_backend_pid(), NEW.tx, changed, bytes)
    ON CONFLICT (pid) DO UPDATE
    SET leaves = CASE WHEN j.tx = EXCLUDED.tx THEN j.leaves + EXCLUDED.leaves ELSE EXCLUDED.leaves END,
        bytes = CASE WHEN j.tx = EXCLUDED.tx THEN j.bytes + EXCLUDED.bytes ELSE EXCLUDED.bytes END, tx = EXCLUDED.tx
    RETURNING j.leaves, j.bytes INTO changed, bytes;
  IF changed > most THEN
    RAISE EXCEPTION 'the storage refused a write of more than % leaves', most USING ERRCODE = '42501';
  END IF;
  most := coalesce((limits->>'writeBytes')::bigint, 1048576);
  IF bytes > most THEN
    RAISE EXCEPTION 'the storage refused a write of more than % bytes', most USING ERRCODE = '42501';
  END IF;
  -- What an account keeps under its own roots: a batch that adds to it stays within the bound.
  SELECT coalesce(sum(coalesce(octet_length(ch.key) + octet_length(n.value), 0)
                      - coalesce(octet_length(ch.key) + octet_length(ch.old_value), 0)), 0) INTO grown
    FROM realtime_changes ch LEFT JOIN realtime_nodes n ON n.key = ch.key
    WHERE ch.tx = NEW.tx AND n.value IS DISTINCT FROM ch.old_value
      AND EXISTS (SELECT 1 FROM realtime_own_roots(me) o WHERE ch.key = o.root OR left(ch.key, length(o.root) + 1) = o.root || '/');
  most := coalesce((limits->>'accountBytes')::bigint, 4194304);
  IF grown > 0 AND realtime_own_bytes(me) > most THEN
    RAISE EXCEPTION 'the storage refused to keep more than % bytes for one account', most USING ERRCODE = '42501';
  END IF;
  -- The counted nodes' locks, in one order so racing judgements cannot wait on each other; the
  -- statements after run on what committed before them.
  FOR node IN SELECT DISTINCT realtime_judged_node(ch.key) AS at FROM realtime_changes ch
              LEFT JOIN realtime_nodes n ON n.key = ch.key
              WHERE ch.tx = NEW.tx AND n.value IS DISTINCT FROM ch.old_value ORDER BY at LOOP
    CONTINUE WHEN node IS NULL;
    INSERT INTO realtime_judged_nodes AS j VALUES (node, 1) ON CONFLICT (key) DO UPDATE SET judged = j.judged + 1;
  END LOOP;
  FOR c IN SELECT ch.key, ch.old_value, n.value AS now_value FROM realtime_changes ch
           LEFT JOIN realtime_nodes n ON n.key = ch.key WHERE ch.tx = NEW.tx ORDER BY ch.key LOOP
    CONTINUE WHEN c.now_value IS NOT DISTINCT FROM c.old_value;
    IF (c.now_value IS NOT NULL AND NOT coalesce(realtime_within_limits(limits, c.key, c.now_value), false))
       OR NOT coalesce(realtime_allows(me, c.key, realtime_leaf(c.old_value), realtime_leaf(c.now_value)), false) THEN
      RAISE EXCEPTION 'the storage refused to write "%"', realtime_shown_key(c.key) USING ERRCODE = '42501';
    END IF;
  END LOOP;
  -- A room that has not started goes whole once its last player entry goes ("goesWhenLeft"):
  -- under the room's lock taken above, so a racing join is judged on the room gone.
  FOR node IN SELECT DISTINCT r.room FROM (
                SELECT ch.key, realtime_judged_node(ch.key) AS room FROM realtime_changes ch
                WHERE ch.tx = NEW.tx AND ch.old_value IS NOT NULL
                  AND NOT EXISTS (SELECT 1 FROM realtime_nodes n WHERE n.key = ch.key)) r
              WHERE left(r.key, length(r.room) + 9) = r.room || '/players/'
                AND (realtime_governing(r.key)).rule->>'write' = 'roomMember' LOOP
    SELECT * INTO room FROM realtime_governing(node);
    IF room.rule->>'write' = 'matchRoom' AND coalesce((room.rule->>'goesWhenLeft')::boolean, false) AND room.below = '{}'
       AND NOT realtime_has_children(node || '/players')
       AND realtime_value_at(node || '/start') IS DISTINCT FROM 'true'::jsonb THEN
      DELETE FROM realtime_nodes n WHERE n.key = node OR (n.key >= node || '/' AND n.key < node || '0');
    END IF;
  END LOOP;
  DELETE FROM realtime_changes WHERE tx = NEW.tx;
  DELETE FROM realtime_batches WHERE tx = NEW.tx;
  RETURN NULL;
END $$;
DROP TRIGGER IF EXISTS realtime_judge ON @S@.realtime_batches;
CREATE CONSTRAINT TRIGGER realtime_judge AFTER INSERT ON @S@.realtime_batches DEFERRABLE INITIALLY DEFERRED
  FOR EACH ROW EXECUTE FUNCTION @S@.realtime_judge_batch();

-- A player's range is always the key's own subtree, or the key alone ("0", "0").
CREATE OR REPLACE FUNCTION @S@.realtime_range_allowed(p_key text, p_below text, p_after text) RETURNS boolean
LANGUAGE sql IMMUTABLE SET search_path = @S@, pg_temp AS $$
  SELECT (p_below = p_key || '/' AND p_after = p_key || '0') OR (p_below = '0' AND p_after = '0') $$;

-- A player's read runs only within its role's timeouts, and with the server's default memory
-- for its sorts, whatever the session set.
CREATE OR REPLACE FUNCTION @S@.realtime_select(p_key text, p_below text, p_after text)
RETURNS TABLE (key text, value text) LANGUAGE plpgsql STABLE SECURITY DEFINER
SET search_path = @S@, pg_temp SET work_mem = '4MB' AS $$
BEGIN
  IF realtime_judged() THEN
    PERFORM realtime_require_bounded_session();
    PERFORM realtime_check_read(p_key);
    IF NOT realtime_range_allowed(p_key, p_below, p_after) THEN p_below := '0'; p_after := '0'; END IF;
  END IF;
  RETURN QUERY SELECT n.key, n.value FROM realtime_nodes n WHERE n.key = p_key OR (n.key >= p_below AND n.key < p_after);
END $$;

-- Whether a rule could let the caller change some leaf at or below a node: the rule that governs
-- its key, or one whose path lies below it, unless it is the operators' alone or another
-- account's own.
CREATE OR REPLACE FUNCTION @S@.realtime_may_change_below(p_uid text, p_key text) RETURNS boolean LANGUAGE plpgsql STABLE
SET search_path = @S@, pg_temp AS $$
DECLARE
  names text[] := array_remove(string_to_array(p_key, '/'), ''); n integer := coalesce(array_length(names, 1), 0);
  governing jsonb := (realtime_governing(p_key)).rule; p record; found jsonb; ok boolean;
BEGIN
  IF coalesce(p_uid, '') = '' THEN RETURN false; END IF;
  FOR p IN SELECT r.rule, r.pattern FROM realtime_rule_paths r WHERE r.head IN (coalesce(names[1], ''), '$', '') LOOP
    CONTINUE WHEN coalesce(array_length(p.pattern, 1), 0) < n AND p.rule IS DISTINCT FROM governing;
    CONTINUE WHEN coalesce(p.rule->>'write', 'admin') = 'admin';
    found := '{}'; ok := true;
    FOR i IN 1..least(n, coalesce(array_length(p.pattern, 1), 0)) LOOP
      IF left(p.pattern[i], 1) = '$' THEN found := found || jsonb_build_object(p.pattern[i], names[i]);
      ELSIF p.pattern[i] <> names[i] THEN ok := false; EXIT; END IF;
    END LOOP;
    CONTINUE WHEN NOT ok;
    CONTINUE WHEN p.rule->>'write' = 'owner' AND found ? (p.rule->>'owner') AND NOT realtime_is_caller(p_uid, p.rule, found);
    RETURN true;
  END LOOP;
  RETURN false;
END $$;

-- Whether the caller may touch the rows at and below a node at all: the rule that governs its key
-- is a player's (not the operators' alone) and, where it names an owner, the caller's. A node no
-- rule governs (a root above the rules, "/GiftCode") is the operators'.
CREATE OR REPLACE FUNCTION @S@.realtime_may_touch(p_uid text, p_key text) RETURNS boolean LANGUAGE plpgsql STABLE
SET search_path = @S@, pg_temp AS $$
DECLARE g record := realtime_governing(p_key);
BEGIN
  RETURN coalesce(p_uid, '') <> '' AND g.rule IS NOT NULL AND coalesce(g.rule->>'write', 'admin') <> 'admin'
         AND (NOT g.rule ? 'owner' OR realtime_is_caller(p_uid, g.rule, g.captures));
END $$;

-- What each server process's transaction has done so far, counted as each write is made, so no
-- statement gets far past a bound before it is refused: the rows its deletes locked, and the
-- leaves and bytes (keys and stored texts) its inserts changed. One row per process, which only
-- that process touches; unlogged, as it only lives as long as a transaction.
CREATE UNLOGGED TABLE IF NOT EXISTS @S@.realtime_running_writes (
  pid integer PRIMARY KEY, tx bigint NOT NULL, locked bigint NOT NULL, leaves bigint NOT NULL, bytes bigint NOT NULL);
REVOKE ALL ON @S@.realtime_running_writes FROM PUBLIC;
CREATE OR REPLACE FUNCTION @S@.realtime_count_running(p_locked bigint, p_leaves bigint, p_bytes bigint) RETURNS void
LANGUAGE plpgsql SET search_path = @S@, pg_temp AS $$
DECLARE
  limits jsonb := (SELECT coalesce(document->'limits', '{}') FROM realtime_rules);
  most bigint := coalesce((limits->>'changesPerWrite')::bigint, 5000); done record;
BEGIN
  INSERT INTO realtime_running_writes AS r VALUES (pg_backend_pid(), txid_current(), p_locked, p_leaves, p_bytes)
    ON CONFLICT (pid) DO UPDATE
    SET locked = CASE WHEN r.tx = EXCLUDED.tx THEN r.locked + EXCLUDED.locked ELSE EXCLUDED.locked END,
        leaves = CASE WHEN r.tx = EXCLUDED.tx THEN r.leaves + EXCLUDED.leaves ELSE EXCLUDED.leaves END,
        bytes = CASE WHEN r.tx = EXCLUDED.tx THEN r.bytes + EXCLUDED.bytes ELSE EXCLUDED.bytes END, tx = EXCLUDED.tx
    RETURNING r.locked, r.leaves, r.bytes INTO done;
  IF done.locked > most OR done.leaves > most THEN
    RAISE EXCEPTION 'the storage refused a write of more than % leaves', most USING ERRCODE = '42501';
  END IF;
  most := coalesce((limits->>'writeBytes')::bigint, 1048576);
  IF done.bytes > most THEN
    RAISE EXCEPTION 'the storage refused a write of more than % bytes', most USING ERRCODE = '42501';
  END IF;
END $$;

-- A player's delete is judged before it locks a row: the judgement at commit would come only
-- after every row in the range was locked, holding other players' writes there until the
-- transaction ends. The root, and a node with leaves below it where no rule lets the caller
-- change one, are refused at once. Where the caller may not touch the node
-- (realtime_may_touch: another account's own, the operators', a root above the rules), its
-- rows stay as they are, unlocked, logged as kept
-- ("kept" in realtime_changes): the same leaf written back unchanged is then a rewrite that
-- changes nothing (the game writes a node whole), any other value is refused at once, and a kept
-- leaf still unwritten at commit is a delete the judgement refuses. What the transaction's
-- deletes cover, locked or kept, stays within what one write may change; the game's own writes
-- of a room rewrite its other entries unchanged, which locks them, within that bound.
ALTER TABLE @S@.realtime_changes ADD COLUMN IF NOT EXISTS kept boolean NOT NULL DEFAULT false;
DROP FUNCTION IF EXISTS @S@.realtime_check_subtree_delete(text, text, text);
CREATE OR REPLACE FUNCTION @S@.realtime_delete(p_key text, p_below text, p_after text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = @S@, pg_temp AS $$
DECLARE most bigint := coalesce((SELECT (document->'limits'->>'changesPerWrite')::bigint FROM realtime_rules), 5000);
  held bigint; keeps boolean;
BEGIN
  IF realtime_judged() THEN
    PERFORM realtime_open_batch();
    IF NOT realtime_range_allowed(p_key, p_below, p_after) THEN p_below := '0'; p_after := '0'; END IF;
    -- The root (a write's path deletes its ancestors' leaves up to it, which are not there), or a
    -- node with leaves below it where no rule lets the caller change one.
    IF (p_below <> '0' AND p_key !~ '^(/[^/]+)+$')
       OR (EXISTS (SELECT 1 FROM realtime_nodes n WHERE n.key >= p_below AND n.key < p_after)
           AND NOT realtime_may_change_below(signin_bound_uid(), p_key)) THEN
      RAISE EXCEPTION 'the storage refused to write "%"', realtime_shown_key(p_key) USING ERRCODE = '42501';
    END IF;
    SELECT count(*) INTO held FROM (SELECT 1 FROM realtime_nodes n WHERE n.key = p_key OR (n.key >= p_below AND n.key < p_after)
                                    LIMIT most + 1) t;
    IF held = 0 THEN RETURN; END IF;
    IF p_key !~ '^(/[^/]+)+$' THEN
      RAISE EXCEPTION 'the storage refused to write "%"', realtime_shown_key(p_key) USING ERRCODE = '42501';
    END IF;
    IF held > most THEN
      RAISE EXCEPTION 'the storage refused a write of more than % leaves', most USING ERRCODE = '42501';
    END IF;
    PERFORM realtime_count_running(held, 0, 0);
    keeps := NOT realtime_may_touch(signin_bound_uid(), p_key);
    INSERT INTO realtime_changes SELECT txid_current(), n.key, n.value, n.changed_at, keeps FROM realtime_nodes n
      WHERE n.key = p_key OR (n.key >= p_below AND n.key < p_after)
      ON CONFLICT (tx, key) DO UPDATE SET kept = EXCLUDED.kept;
    IF keeps THEN RETURN; END IF;
  END IF;
  DELETE FROM realtime_nodes n WHERE n.key = p_key OR (n.key >= p_below AND n.key < p_after);
END $$;

-- A player's leaf is refused before it is stored when no leaf may be so (its key's form, its
-- size, its type), or when it takes the transaction past the leaves or bytes one write changes (a
-- leaf rewritten unchanged adds nothing): a value of hundreds of megabytes, or thousands of big
-- leaves in one statement, would otherwise be written, and logged, before the judgement at commit.
-- A kept leaf (realtime_delete) takes back only the value it holds.
CREATE OR REPLACE FUNCTION @S@.realtime_insert(p_key text, p_value text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = @S@, pg_temp AS $$
BEGIN
  IF realtime_judged() THEN
    PERFORM realtime_open_batch();
    IF NOT coalesce(realtime_within_limits((SELECT coalesce(document->'limits', '{}') FROM realtime_rules), p_key, p_value),
                    false) THEN
      RAISE EXCEPTION 'the storage refused to write "%"', realtime_shown_key(p_key) USING ERRCODE = '42501';
    END IF;
    IF EXISTS (SELECT 1 FROM realtime_changes c WHERE c.tx = txid_current() AND c.key = p_key AND c.kept) THEN
      IF p_value IS DISTINCT FROM (SELECT n.value FROM realtime_nodes n WHERE n.key = p_key) THEN
        RAISE EXCEPTION 'the storage refused to write "%"', realtime_shown_key(p_key) USING ERRCODE = '42501';
      END IF;
      UPDATE realtime_changes c SET kept = false WHERE c.tx = txid_current() AND c.key = p_key;
      RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM realtime_changes c WHERE c.tx = txid_current() AND c.key = p_key AND c.old_value = p_value) THEN
      PERFORM realtime_count_running(0, 1, octet_length(p_key) + octet_length(p_value));
    END IF;
    INSERT INTO realtime_changes VALUES (txid_current(), p_key, NULL, NULL) ON CONFLICT DO NOTHING;
  END IF;
  INSERT INTO realtime_nodes (key, value, changed_at) VALUES (p_key, p_value, coalesce(
    (SELECT c.old_changed_at FROM realtime_changes c WHERE c.tx = txid_current() AND c.key = p_key AND c.old_value = p_value),
    now()));
END $$;

CREATE OR REPLACE FUNCTION @S@.skyfire_schema_version() RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT @V@ $$;

)sql";

// Fills one mark of the install text with its value. The mark must not be empty, since find would
// then match at every position and the loop would not end.
std::string Replaced(std::string text, const std::string& mark, const std::string& by) {
  // The next search starts behind the text just put in, so a value that happens to contain its own
  // mark is not expanded again. With "@V@" replaced by "20", a match at 0 continues the search at
  // 2.
  for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
    text.replace(at, mark.size(), by);
  return text;
}

// The hidden characters (HiddenCharacters.h) as the inside of a regular expression's bracket
// class ("\u0001-\u001f..."); a text never holds U+0000.
std::string HiddenCharacterClass() {
  const auto escaped = [](char32_t c) {
    // The longest form is "\U" with eight digits, ten characters and the terminator, which fits in
    // twelve.
    char text[12];
    std::snprintf(text, sizeof text, c > 0xffff ? "\\U%08x" : "\\u%04x", static_cast<unsigned>(c));
    return std::string(text);
  };
  // Gives one item of the bracket class: a single escape when both ends are equal, otherwise two
  // escapes joined by "-". The ends must come in rising order, as PostgreSQL rejects a reversed
  // range and with it the whole expression.
  const auto range = [&](char32_t first, char32_t last) {
    // A range that begins at U+0000 is moved up to start at U+0001, because PostgreSQL text cannot
    // hold the null character.
    first = std::max<char32_t>(first, 1);
    return first == last ? escaped(first) : escaped(first) + "-" + escaped(last);
  };
  std::string inside;
  // The items are simply strung together: in a bracket class neither their order nor an overlap
  // between two ranges changes what matches.
  for (const CodePointRange& hidden : HiddenCharacterRanges()) inside += range(hidden.first, hidden.last);
  for (char32_t plane = 0; plane <= 0x10; ++plane) inside += range((plane << 16) | 0xfffe, (plane << 16) | 0xffff);
  // The brackets are left to the SQL around the mark, which can then use the text in a plain class
  // or a negated one.
  return inside;
}

// Makes a name usable where SQL expects an identifier, with its case and special characters kept.
// The result carries its own double quotes and any inner quote is doubled, so my"db becomes
// "my""db"; SQL that uses it must not add quotes of its own. It needs a live connection because
// libpq escapes by that connection's encoding.
std::string QuotedIdentifier(pg_conn* db, const std::string& name) {
  char* quoted = PQescapeIdentifier(db, name.c_str(), name.size());
  // libpq answers null when it cannot escape the name, for example when the bytes are not valid in
  // the connection's encoding, and leaves the reason on the connection.
  if (!quoted) throw DatabaseError(std::string("cannot quote a schema name: ") + PQerrorMessage(db));
  // The characters are copied before PQfreemem releases libpq's buffer, so the caller owns an
  // ordinary string and has nothing to free.
  std::string result = quoted;
  PQfreemem(quoted);
  return result;
}

// Tells whether the schema on the session's search path is at least as new as this build needs.
// Both statements name the function without a schema, so the answer depends on the path, which is
// why the player connection settles its path before it asks.
bool Installed(pg_conn* db) {
  // to_regprocedure answers null for a function that does not exist. Calling
  // skyfire_schema_version() straight away would raise an error on a fresh database instead of
  // reporting that nothing is installed.
  if (RunStatement(db, "SELECT to_regprocedure('skyfire_schema_version()')").IsNull(0, 0)) return false;
  // A newer schema is accepted too: with kSchemaVersion 20 a database at 21 passes and one at 19
  // does not. An older client therefore does not replace newer functions with its own, and a new
  // schema version has to keep serving the calls older clients make.
  return std::stoi(RunStatement(db, "SELECT skyfire_schema_version()").Text(0, 0)) >= kSchemaVersion;
}

}  // namespace

// Brings the connection's current schema up to kSchemaVersion, or repeats just the two closing
// parts when it is there already. It opens and commits its own transaction, so it must not be
// called inside one: the COMMIT would end the caller's work as well. The version is read before
// the lock is taken, so a client that waited for another's install may run the text again, which
// the repeatable statements allow. The connection needs the rights to create the objects; on
// failure everything is rolled back and the error thrown on.
void EnsureSharedSchema(pg_conn* db) {
  // A superuser's install withdraws the public's rights even where the owner's installed the
  // schema first; only while PUBLIC holds them, so its later connections change nothing.
  // Every install puts the sign-in role's own defaults back, which the role may change itself.
  const bool installed = Installed(db);
  // current_schema() is the first schema of the search path that exists, which is where an
  // unqualified CREATE would put its objects. The install names that schema explicitly everywhere,
  // so an operator picks the place through the connection's search path.
  const PostgresRows schema = RunStatement(db, "SELECT current_schema()");
  // The result is null when no schema of the search path exists. Without one there is no name to
  // fill in for "@S@".
  if (schema.IsNull(0, 0)) throw DatabaseError("the database connection has no schema to work in");
  // The order of the parts matters. PostgreSQL by default checks the body of a LANGUAGE sql
  // function when it is created, and realtime_judged reads signin_login_roles, so the sign-in
  // tables must exist first. The same holds within kInstall: realtime_leaf_before needs
  // realtime_value_at above it. A plpgsql body looks up its functions when it runs, which is why
  // realtime_rank_allows may call realtime_summary_closed although that is created further down.
  // Grants follow the objects they name.
  std::string install = (installed ? std::string() : std::string(SigninSchemaSql()) + kInstall + RolesAndGrantsSql()) +
                        SignInRoleDefaultsSql() + PublicWithdrawalsSql();
  // The quoted schema name goes into the object names and into each "SET search_path" clause.
  // Functions such as realtime_select and realtime_delete run with their owner's rights (SECURITY
  // DEFINER), so the names in their bodies must be resolved by this fixed path and not by whatever
  // path the calling session has set.
  install = Replaced(std::move(install), "@S@", QuotedIdentifier(db, schema.Text(0, 0)));
  // The player role as an identifier, with double quotes, for places where SQL names a role
  // directly. The same role appears again below as "@P@" without quotes; the two marks are not
  // interchangeable.
  install = Replaced(std::move(install), "@R@", QuotedIdentifier(db, kPlayerRole));
  // The constant ends up as the body of skyfire_schema_version(), "SELECT 20" at present. What the
  // install writes and what Installed compares against thus come from one place and cannot drift
  // apart.
  install = Replaced(std::move(install), "@V@", std::to_string(kSchemaVersion));
  // The class is filled in as text at install time and is not looked up later. A change to the
  // hidden character ranges does not alter the version by itself, so SQL that runs only in a full
  // install keeps the class it was given until kSchemaVersion rises.
  install = Replaced(std::move(install), "@K@", HiddenCharacterClass());
  // The account role as a quoted identifier; its bare form follows as "@G@".
  install = Replaced(std::move(install), "@A@", QuotedIdentifier(db, kAccountRole));
  // In kInstall this mark stands inside a string literal that is compared with pg_roles.rolname.
  // The catalog holds the bare name, so a double-quoted form would match no role, and
  // realtime_judged would no longer recognise sessions by their membership in this role. The name
  // must not contain a single quote, which would end the literal.
  install = Replaced(std::move(install), "@G@", kAccountRole);
  // This one is compared with session_user in realtime_judged, the test that decides whether a
  // request is held to the rules at all. session_user is the role that logged in; current_user
  // would not do, because inside a SECURITY DEFINER function it is the function's owner. A login
  // that matches none of the three conditions there, such as an operator's, reads and writes
  // without being judged.
  install = Replaced(std::move(install), "@P@", kPlayerRole);
  // PostgreSQL runs CREATE, ALTER and DROP inside transactions, so other sessions see either the
  // whole install or none of it. That is what lets Installed trust the version function alone: it
  // cannot be there without the tables and functions committed along with it. BEGIN stands outside
  // the try block because there is nothing to roll back if it fails.
  RunStatement(db, "BEGIN");
  try {
    // Two clients starting at once must not both install.
    RunStatement(db, "SELECT pg_advisory_xact_lock(7131904)");
    // PQexec accepts many statements in one string, which libpq's parameterised calls do not, and
    // the install text is one long run of them. It stops at the first statement that fails and
    // hands back that error; otherwise the result is that of the last statement, and the results
    // before it are dropped.
    PGresult* result = PQexec(db, install.c_str());
    // The status belongs to the last statement, so the joined text has to end in one that returns
    // no rows. A closing SELECT would report PGRES_TUPLES_OK and count as a failed install here,
    // although nothing went wrong on the server.
    const bool done = PQresultStatus(result) == PGRES_COMMAND_OK;
    // The status is already held in done and the error text is kept on the connection, not in the
    // result. The result can therefore be released before the check, and the throw below has
    // nothing left to free.
    PQclear(result);
    if (!done)
      throw DatabaseError(std::string("cannot set up the shared database (an operator's connection installs it): ") +
                          PQerrorMessage(db));
    // Until this commit a full install holds exclusive locks on tables it altered or whose
    // triggers it replaced. The ALTER TABLE on realtime_nodes takes one even when its column
    // exists already, so players' reads and writes wait for the install to finish. The commit also
    // releases the advisory lock and lets the next client waiting to install go on.
    RunStatement(db, "COMMIT");
  } catch (...) {
    // The rollback goes through plain PQexec and its outcome is ignored: the connection may be
    // gone, and an exception thrown here would hide the one that explains the failure. PQclear
    // accepts null, so a missing result needs no test.
    PQclear(PQexec(db, "ROLLBACK"));
    throw;
  }
}

// Puts a rules document in force for all players of the shared database. The cast to jsonb refuses
// malformed JSON, and because this is a single statement the document installed before then stays
// in place.
void InstallDatabaseRules(pg_conn* db, const std::string& document) {
  // The schema comes first, since the table realtime_rules and the trigger that indexes its rules
  // are part of it. This also means that installing rules with a newer build upgrades the
  // database's functions on the way.
  EnsureSharedSchema(db);
  // The table holds one row, with id 1, so a second install overwrites the first. Its statement
  // trigger then refills realtime_rule_paths, from which each key's governing rule is found: the
  // longest matching pattern wins, and the earlier rule wins between equals. The trigger function
  // empties that table before it fills it, so firing for both the insert and the update half does
  // no harm. Limits the document leaves out fall back to the SQL's defaults: with 5000 changed
  // leaves per write, a write of 5000 passes and one of 5001 is refused.
  RunStatement(
      db,
      "INSERT INTO realtime_rules VALUES (1, $1::jsonb) ON CONFLICT (id) DO UPDATE SET document = EXCLUDED.document",
      {&document});
}

namespace {

// libpq's message of a failed connection spans lines ("...\n\tIs the server running...\n"):
// one line for the log.
std::string OneLine(std::string text) {
  // Line breaks and tabs become blanks first, so the two steps after this have a single kind of
  // gap to deal with. The text is a copy, which leaves libpq's own message untouched.
  for (char& c : text)
    if (c == '\n' || c == '\t') c = ' ';
  // For a text that is empty or all blanks, find_last_not_of returns npos, and npos + 1 wraps to
  // 0, so the whole text is erased. Otherwise just the blanks behind the last visible character
  // go.
  text.erase(text.find_last_not_of(' ') + 1);
  // Runs of blanks shrink to one, because a blank is copied only when the last character kept is
  // not a blank. "a\n\tb\n" becomes "a  b " after the first step, "a  b" after the trim and "a b"
  // here. The empty() test in the condition stands ahead of back(), which must not be called on an
  // empty string.
  std::string joined;
  for (char c : text)
    if (c != ' ' || joined.empty() || joined.back() != ' ') joined += c;
  return joined;
}

// What a session starts with, given with its connection request (libpq's options and
// client_encoding), so no default of the role it logs in as, which the role may change itself,
// stands before its first query.
struct StartupSettings {
  // Server settings in command line form ("-c name=value -c ..."). Left empty, nothing is sent,
  // and libpq uses the connection string's options or its environment.
  std::string options;
  // Off by default, so the operator's connection keeps the encoding that its connection string or
  // environment asks for.
  bool utf8 = false;
};

// The connection string's own libpq options, or PGOPTIONS' where it gives none.
std::string OwnOptions(const std::string& connection) {
  // Once Connect passes an "options" value of its own, libpq no longer uses the one in the
  // connection string or in PGOPTIONS. They are collected here so that PlayerStartupOptions can
  // weave them into the value it sends, and an operator's or user's own settings are not lost.
  std::string own;
  if (PQconninfoOption* parsed = PQconninfoParse(connection.c_str(), nullptr)) {
    // The array covers every parameter libpq knows and ends at an entry with a null keyword. val
    // is null for those the string does not set, because this call fills in no defaults and does
    // not look at the environment. The assignment copies the text, which must outlast the array.
    for (const PQconninfoOption* option = parsed; option->keyword; ++option)
      if (std::string_view(option->keyword) == "options" && option->val) own = option->val;
    PQconninfoFree(parsed);
  }
  // An options entry that is present but empty counts as absent, so PGOPTIONS is used then too.
  // getenv returns null for an unset variable, and a std::string cannot be built from that.
  if (own.empty())
    if (const char* environment = std::getenv("PGOPTIONS")) own = environment;
  return own;
}

// The string's own options with the schema path ahead of them (so theirs wins) and the session's
// timeouts after them (so these win); the idle timeout only where the server knows it
// (PostgreSQL 14 on).
std::string PlayerStartupOptions(const std::string& own, const SessionBounds& bounds, bool idleTimeout) {
  // Each piece starts with a blank so that pieces can be appended directly to one another.
  // PostgreSQL reads a bare number for these timeouts as milliseconds:
  // setting("statement_timeout", 5000) gives " -c statement_timeout=5000".
  const auto setting = [](const char* name, int ms) { return std::string(" -c ") + name + "=" + std::to_string(ms); };
  // When a setting is given twice, the server keeps the later one. With own set to "-c
  // search_path=game" the string reads "-c search_path=public -c search_path=game -c
  // statement_timeout=...", so the path is game, while a statement_timeout inside own would lose
  // to the one behind it. The blank after "public" keeps own apart from the first setting; an
  // empty own just leaves two blanks in a row.
  std::string options = "-c search_path=public " + own + setting("statement_timeout", bounds.statementMs) +
                        setting("idle_in_transaction_session_timeout", bounds.idleInTransactionMs);
  // A server refuses the connection outright when the startup options name a setting it does not
  // know. The caller therefore decides whether this one is sent, and ConnectPlayer tries both
  // ways.
  if (idleTimeout) options += setting("idle_session_timeout", bounds.idleMs);
  return options;
}

// Opens one connection, blocking until it is up or has failed, and throws DatabaseError on
// failure. The caller owns the connection it gets and must end it with PQfinish. Called with the
// defaults, as the operator's path does, it adds no user, no timeouts and no encoding to what the
// connection string says.
pg_conn* Connect(const std::string& connection, const ServerLogin& login = {}, const StartupSettings& startup = {}) {
  // The string is expanded first, so the login's user and password and the startup settings come
  // after it and win.
  std::vector<const char*> keys{"dbname"}, values{connection.c_str()};
  // Only the pointer from c_str() is kept, so each string passed in must live until
  // PQconnectdbParams has returned. connection, login and startup do, as they belong to the
  // caller; a temporary built in the call to add would be gone by then.
  const auto add = [&keys, &values](const char* key, const std::string& value) {
    keys.push_back(key);
    values.push_back(value.c_str());
  };
  // An account's role replaces the user named in the connection string. With no role the string's
  // user stands, or libpq's default where it names none.
  if (!login.role.empty()) add("user", login.role);
  // Added even when it is empty: libpq skips a parameter with an empty value, so a login without a
  // secret leaves the connection string's password, or the other places libpq looks for one, in
  // effect.
  add("password", login.secret);
  // This replaces the string's own options as a whole and does not add to them, which is why the
  // caller has to have merged them in already.
  if (!startup.options.empty()) add("options", startup.options);
  // A named static string and not a literal in the call: add takes a std::string, so a literal
  // would make a temporary that dies when add returns and leave a dangling pointer in values.
  static const std::string kUtf8 = "UTF8";
  if (startup.utf8) add("client_encoding", kUtf8);
  // libpq reads the two arrays in step up to the first null keyword, so both get a closing null
  // and must stay the same length. Further parameters have to be added above this point.
  keys.push_back(nullptr);
  values.push_back(nullptr);
  pg_conn* db = PQconnectdbParams(keys.data(), values.data(), 1);
  // A connection object comes back even when the attempt fails, so success is read from its
  // status. For the null that libpq returns when it is out of memory, PQstatus also reports a bad
  // connection, and PQfinish accepts null.
  if (PQstatus(db) != CONNECTION_OK) {
    // The message belongs to the connection object, so it is copied before PQfinish frees it.
    const std::string reason = OneLine(PQerrorMessage(db));
    PQfinish(db);
    // The server's reason has to stay in this text: ConnectPlayer searches it for a setting's name
    // to decide whether to try again.
    throw DatabaseError("cannot connect to the database server: " + reason);
  }
  // libpq prints notices to stderr by default, and the install text raises many of them, such as
  // "already exists, skipping" for each IF NOT EXISTS that finds its table. The empty handler
  // drops them; errors are not affected, as they come back through the results.
  PQsetNoticeProcessor(
      db, [](void*, const char*) {}, nullptr);
  return db;
}

// A player's session: its timeouts, schema path and encoding set at its start, outranking its
// role's defaults (which the role may change itself); a server older than PostgreSQL 14, which
// refuses the idle timeout it does not know, is asked again without it.
pg_conn* ConnectPlayer(const std::string& connection, const std::string& own, const ServerLogin& login) {
  // A login without a role uses the user of the connection string and gets the sign-in role's
  // bounds; one with a role is an account's session and gets the account bounds. The references
  // are to constants, so nothing is copied.
  const SessionBounds& bounds = login.role.empty() ? kSignInRoleBounds : kAccountBounds;
  try {
    // The first attempt asks for all three timeouts. UTF-8 is set for the session in either
    // attempt, so keys and values travel in the encoding that the path checks assume.
    return Connect(connection, login, {PlayerStartupOptions(own, bounds, true), true});
  } catch (const DatabaseError& refused) {
    // The search is for the setting's name and not for a sentence, because a server may word its
    // errors in another language while the name stays the same. Any other failure, such as a wrong
    // password or an unreachable host, is passed on at once without a second attempt.
    if (std::string_view(refused.what()).find("idle_session_timeout") == std::string_view::npos) throw;
    // The second attempt keeps the statement timeout and the timeout for an idle transaction, and
    // differs from the first only in the missing idle session timeout. Should it fail as well, its
    // own error reaches the caller.
    return Connect(connection, login, {PlayerStartupOptions(own, bounds, false), true});
  }
}

}  // namespace

// Opens a player's session that is ready for use: connected with its bounds, on the right schema,
// checked for version, and prepared by the sign-in functions, in that order. It does not install
// or upgrade anything, as a player's role is not expected to have the rights; a missing or older
// schema ends in DatabaseError. The caller owns the connection it gets.
pg_conn* ConnectToSharedServer(const std::string& connection, const ServerLogin& login) {
  // Read once and used twice: it is merged into the startup options, and further down it shows
  // whether the user chose a search path.
  const std::string own = OwnOptions(connection);
  pg_conn* db = ConnectPlayer(connection, own, login);
  // From here until the return this function is the connection's only holder, so whatever throws
  // inside the block has to lead to PQfinish.
  try {
    // A schema path the connection string gives is the one used; otherwise the session finds the
    // game's schema by the catalog where the default path does not lead there (the one schema in
    // the database that holds it). Then it sets its own timeouts.
    if (own.find("search_path") == std::string::npos) {
      // If the current path already reaches the version function, its schema is taken. Otherwise
      // the function is looked up by name across all schemas, and HAVING count(*) = 1 accepts the
      // result only when there is exactly one: found in "game" alone gives "game", found in "game"
      // and "test" gives null. min() is there just to return that one row's schema from an
      // aggregate query. The names carry pg_catalog so that the lookup does not depend on the
      // search path it is about to change.
      const PostgresRows schema =
          RunStatement(db,
                       "SELECT coalesce((SELECT pronamespace::pg_catalog.regnamespace::text FROM pg_catalog.pg_proc "
                       "WHERE oid = pg_catalog.to_regprocedure('skyfire_schema_version()')), "
                       "(SELECT pg_catalog.min(pronamespace::pg_catalog.regnamespace::text) FROM pg_catalog.pg_proc "
                       "WHERE proname = 'skyfire_schema_version' HAVING pg_catalog.count(*) = 1))");
      // With no schema or several to choose from, the path from the startup options is left as it
      // is. Installed then decides by that path and the connection is refused below if it leads
      // nowhere.
      if (!schema.IsNull(0, 0)) {
        // The text comes from a cast of regnamespace, which adds double quotes where a name needs
        // them, so it can be used as a search path entry as it stands. It is kept in a variable
        // because the statement's parameters are passed as pointers.
        const std::string path = schema.Text(0, 0);
        // SET takes no parameters, whereas set_config is a function and does. The false makes the
        // setting last for the whole session; true would undo it at the end of this statement's
        // own transaction.
        RunStatement(db, "SELECT pg_catalog.set_config('search_path', $1, false)", {&path});
      }
    }
    // A schema older than kSchemaVersion is refused with the same message as a missing one, since
    // this build calls functions with the behaviour of its own version. After a release that
    // raises the number, an operator therefore has to install before players of that build can
    // connect.
    if (!Installed(db))
      throw DatabaseError(
          "the shared database is not installed for this game: an operator installs it (online_admin --database ... "
          "rules install)");
    // This has to wait until the search path is set and the version checked, because the function
    // is found by that path and comes with the install. It must also come before the session is
    // handed out: for players, realtime_select, realtime_insert and realtime_delete go through
    // realtime_require_bounded_session, which refuses a session that is not within its timeouts.
    // The judgement at commit checks it again.
    RunStatement(db, "SELECT signin_bound_session()");
  } catch (...) {
    // Frees the connection object as well as closing the socket. The exception then goes on to the
    // caller, who has received no pointer to clean up.
    PQfinish(db);
    throw;
  }
  return db;
}

// Opens a connection for installing and administering, with the rights of the user in the
// connection string. It skips the player's startup timeouts, so a long install is not cut short by
// them, and leaves the search path to the connection, which decides the schema the install goes
// into. Each call also brings that schema up to date, so connecting with a newer build upgrades
// the database.
pg_conn* ConnectAsOperator(const std::string& connection) {
  pg_conn* db = Connect(connection);
  try {
    EnsureSharedSchema(db);
  } catch (...) {
    // A failed install has already been rolled back by EnsureSharedSchema, so closing the
    // connection is all that remains to be done here.
    PQfinish(db);
    throw;
  }
  return db;
}

}  // namespace engine::database
