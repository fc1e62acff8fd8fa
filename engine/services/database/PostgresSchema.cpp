#include "engine/services/database/PostgresSchema.h"

#include <libpq-fe.h>

#include "engine/services/database/PostgresSigninSchema.h"
#include "engine/services/database/PostgresStatement.h"

namespace engine::database {
namespace {

constexpr int kSchemaVersion = 7;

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
-- The leaves a player's transaction touches, with their value before it: judged at commit.
CREATE TABLE IF NOT EXISTS @S@.realtime_changes (
  tx bigint NOT NULL, key text COLLATE "C" NOT NULL, old_value text, PRIMARY KEY (tx, key));
REVOKE ALL ON @S@.realtime_rules, @S@.realtime_changes FROM PUBLIC;

CREATE OR REPLACE FUNCTION @S@.realtime_judged() RETURNS boolean LANGUAGE sql STABLE
SET search_path = @S@, pg_temp AS $$ SELECT session_user = '@P@' $$;

-- The deepest rule whose pattern covers the key, its captures and the names below its node.
CREATE OR REPLACE FUNCTION @S@.realtime_governing(p_key text, OUT rule jsonb, OUT captures jsonb, OUT below text[])
LANGUAGE plpgsql STABLE SET search_path = @S@, pg_temp AS $$
DECLARE
  names text[] := array_remove(string_to_array(p_key, '/'), '');
  candidate jsonb; pattern text[]; found jsonb; n integer; best integer := -1; ok boolean;
BEGIN
  FOR candidate IN SELECT jsonb_array_elements(document->'rules') FROM realtime_rules LOOP
    pattern := array_remove(string_to_array(candidate->>'path', '/'), '');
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
    RAISE EXCEPTION 'the storage refused to read "%"', ltrim(p_key, '/') USING ERRCODE = '42501';
  END IF;
END $$;

CREATE OR REPLACE FUNCTION @S@.realtime_fields_hold(p_rule jsonb, p_below text[], p_captures jsonb, p_value jsonb)
RETURNS boolean
LANGUAGE plpgsql IMMUTABLE SET search_path = @S@, pg_temp AS $$
DECLARE c jsonb := p_rule->'fields'->array_to_string(p_below, '/'); t text := jsonb_typeof(p_value);
BEGIN
  IF c IS NULL THEN RETURN true; END IF;
  IF c ? 'type' AND NOT (CASE c->>'type'
      WHEN 'integer' THEN t = 'number' AND p_value::text ~ '^-?[0-9]+$'
      WHEN 'number' THEN t = 'number' WHEN 'text' THEN t = 'string' WHEN 'boolean' THEN t = 'boolean'
      ELSE false END) THEN RETURN false; END IF;
  IF t = 'number' AND c ? 'min' AND p_value::text::numeric < (c->>'min')::numeric THEN RETURN false; END IF;
  IF t = 'number' AND c ? 'max' AND p_value::text::numeric > (c->>'max')::numeric THEN RETURN false; END IF;
  IF t = 'string' AND c ? 'maxLength' AND length(convert_to(p_value #>> '{}', 'UTF8')) > (c->>'maxLength')::integer
    THEN RETURN false; END IF;
  IF c ? 'equals' AND NOT (t = 'string' AND p_value #>> '{}' = p_captures->>(c->>'equals')) THEN RETURN false; END IF;
  IF c ? 'pattern' AND NOT (t = 'string' AND p_value #>> '{}' ~ ('^(?:' || (c->>'pattern') || ')$')) THEN RETURN false; END IF;
  RETURN true;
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
  RETURN stored IS NOT NULL AND realtime_is_integer(stored::jsonb) AND stored::jsonb::text::numeric = entries;
END $$;

CREATE OR REPLACE FUNCTION @S@.realtime_has_children(p_key text) RETURNS boolean LANGUAGE sql STABLE
SET search_path = @S@, pg_temp AS $$
  SELECT EXISTS (SELECT 1 FROM realtime_nodes n WHERE n.key >= p_key || '/' AND n.key < p_key || '0') $$;

CREATE OR REPLACE FUNCTION @S@.realtime_value_at(p_key text) RETURNS jsonb LANGUAGE sql STABLE
SET search_path = @S@, pg_temp AS $$ SELECT value::jsonb FROM realtime_nodes WHERE key = p_key $$;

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
BEGIN
  IF p_new IS NULL OR coalesce(array_length(p_below, 1), 0) <> 1 THEN RETURN false; END IF;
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
  CASE p_below[1]
  WHEN 'seasonCount' THEN
    RETURN realtime_is_integer(p_old) AND realtime_is_integer(p_new)
           AND p_new::text::numeric = p_old::text::numeric + 1;
  WHEN 'seasonEnd' THEN
    RETURN realtime_packed_ticks(p_old) IS NOT NULL AND realtime_packed_ticks(p_old)
           + (coalesce((p_rule->>'summaryMinutes')::numeric, 0) * 600000000)::bigint <= now_ticks;
  WHEN 'seasonStart' THEN RETURN true;
  WHEN 'indexMap' THEN RETURN realtime_is_integer(p_new) AND p_new::text::numeric >= 0;
  ELSE RETURN false;
  END CASE;
END $$;

CREATE OR REPLACE FUNCTION @S@.realtime_rank_allows(p_uid text, p_rule jsonb, p_captures jsonb, p_below text[],
                                                    p_key text, p_old jsonb, p_new jsonb) RETURNS boolean
LANGUAGE plpgsql STABLE SET search_path = @S@, pg_temp AS $$
DECLARE
  names text[] := array_remove(string_to_array(p_key, '/'), '');
  depth integer := coalesce(array_length(names, 1), 0) - coalesce(array_length(p_below, 1), 0);
  node text := '/' || array_to_string(names[1:depth], '/');
  before numeric; after numeric; room text; current jsonb;
  season_at text := coalesce(p_rule->>'seasonAt', '');
BEGIN
  IF p_new IS NULL THEN
    -- The arena's rooms: only a whole room goes, and only once its season has ended.
    IF season_at = '' THEN RETURN false; END IF;
    IF p_rule->>'write' = 'rankEntry' THEN
      room := '/' || array_to_string(names[1:depth - 2], '/');
      RETURN realtime_value_at(room) IS NULL AND NOT realtime_has_children(room);
    END IF;
    IF coalesce(array_length(p_below, 1), 0) < 2 OR p_below[1] <> 'roomList' OR p_below[2] !~ '^room-[0-9]{6}$' THEN
      RETURN false;
    END IF;
    room := node || '/roomList/' || p_below[2];
    IF realtime_value_at(room) IS NOT NULL OR realtime_has_children(room) THEN RETURN false; END IF;
    IF p_below <> ARRAY['roomList', p_below[2], 'season'] THEN RETURN true; END IF;
    current := realtime_value_at(realtime_filled(season_at, p_captures));
    RETURN realtime_is_integer(p_old) AND realtime_is_integer(current) AND p_old::text::numeric < current::text::numeric;
  END IF;
  IF p_rule->>'write' = 'rankEntry' THEN
    IF p_rule ? 'placeholder' AND names[depth] = p_rule->>'placeholder' THEN
      RETURN p_below = '{}' AND p_old IS NULL AND p_new = to_jsonb(p_rule->>'placeholder');
    END IF;
    IF NOT realtime_is_caller(p_uid, p_rule, p_captures) THEN RETURN false; END IF;
    IF p_below = '{score}' THEN
      IF NOT realtime_is_integer(p_new) THEN RETURN false; END IF;
      after := p_new::text::numeric;
      before := CASE WHEN realtime_is_integer(p_old) THEN p_old::text::numeric ELSE 0 END;
      IF after < before OR (p_rule ? 'scoreMax' AND after > (p_rule->>'scoreMax')::numeric)
         OR (p_rule ? 'scoreStep' AND after - before > (p_rule->>'scoreStep')::numeric) THEN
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

CREATE OR REPLACE FUNCTION @S@.realtime_match_room_allows(p_uid text, p_rule jsonb, p_below text[], p_key text,
                                                          p_old jsonb, p_new jsonb) RETURNS boolean
LANGUAGE plpgsql STABLE SET search_path = @S@, pg_temp AS $$
DECLARE
  names text[] := array_remove(string_to_array(p_key, '/'), '');
  depth integer := coalesce(array_length(names, 1), 0) - coalesce(array_length(p_below, 1), 0);
  node text := '/' || array_to_string(names[1:depth], '/');
  room text; top jsonb; is_master boolean; alone boolean;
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
  IF p_below[1] = 'start' THEN RETURN coalesce(p_rule->>'startBy', '') = 'member' OR is_master; END IF;
  IF p_below[1] = 'winner' THEN RETURN p_old IS NULL AND realtime_is_member(node, p_new); END IF;
  alone := realtime_children_count(node || '/players') = 1;
  IF p_below[1] = 'master' AND coalesce((p_rule->>'masterWhenAlone')::boolean, false) AND p_new = to_jsonb(p_uid)
     AND alone THEN
    RETURN true;
  END IF;
  -- Set up by the master while it opens the room: made new, or still alone in it before the start.
  RETURN p_below[1] = ANY (ARRAY['roomId', 'master', 'max', 'coins', 'gems', 'medals']) AND is_master
         AND (p_old IS NULL OR (alone AND realtime_value_at(node || '/start') IS DISTINCT FROM 'true'::jsonb));
END $$;

CREATE OR REPLACE FUNCTION @S@.realtime_allows(p_uid text, p_key text, p_old jsonb, p_new jsonb) RETURNS boolean
LANGUAGE plpgsql STABLE SET search_path = @S@, pg_temp AS $$
DECLARE g record := realtime_governing(p_key); r jsonb := g.rule; flag text; marks bigint; top text; prefix text;
BEGIN
  IF r IS NULL OR coalesce(p_uid, '') = '' THEN RETURN false; END IF;
  IF p_new IS NOT NULL AND NOT realtime_fields_hold(r, g.below, g.captures, p_new) THEN RETURN false; END IF;
  CASE coalesce(r->>'write', 'admin')
  WHEN 'owner' THEN
    IF NOT realtime_is_caller(p_uid, r, g.captures) THEN RETURN false; END IF;
    IF r ? 'lockedBy' THEN
      SELECT value INTO flag FROM realtime_nodes WHERE key = realtime_filled(r->>'lockedBy', g.captures);
      IF flag IS NOT NULL AND NOT (jsonb_typeof(flag::jsonb) = 'number' AND flag::jsonb::text::numeric = 0) THEN
        RETURN false;
      END IF;
    END IF;
    RETURN true;
  WHEN 'deleteByOwner' THEN RETURN p_new IS NULL AND realtime_is_caller(p_uid, r, g.captures);
  WHEN 'createOnce' THEN
    IF p_old IS NOT NULL OR p_new IS NULL THEN RETURN false; END IF;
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
    RETURN p_new IS NOT NULL AND top <> '' AND length(top) <= 9 AND flag IS NOT NULL AND realtime_is_integer(flag::jsonb)
           AND top::numeric < flag::numeric;
  WHEN 'seasonAdvance' THEN RETURN realtime_season_advance_allows(r, g.captures, g.below, p_key, p_old, p_new);
  WHEN 'matchRoom' THEN RETURN realtime_match_room_allows(p_uid, r, g.below, p_key, p_old, p_new);
  WHEN 'roomMember' THEN
    RETURN realtime_is_caller(p_uid, r, g.captures) AND realtime_match_room_allows(p_uid, r, g.below, p_key, p_old, p_new);
  WHEN 'countUp' THEN
    IF p_new IS NULL OR g.captures->>(r->>'notBy') = p_uid THEN RETURN false; END IF;
    IF g.below <> array_remove(string_to_array(r->>'counter', '/'), '') OR NOT realtime_is_integer(p_new) THEN
      RETURN false;
    END IF;
    RETURN p_new::text::numeric = CASE WHEN realtime_is_integer(p_old) THEN p_old::text::numeric + 1 ELSE 1 END;
  ELSE RETURN false;
  END CASE;
END $$;

-- Judges at commit each leaf a player's transaction touched, by its value before and after.
CREATE OR REPLACE FUNCTION @S@.realtime_judge_change() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER
SET search_path = @S@, pg_temp AS $$
DECLARE now_value text;
BEGIN
  SELECT value INTO now_value FROM realtime_nodes WHERE key = NEW.key;
  DELETE FROM realtime_changes WHERE tx = NEW.tx AND key = NEW.key;
  IF now_value IS DISTINCT FROM NEW.old_value
     AND NOT realtime_allows(signin_bound_uid(), NEW.key, NEW.old_value::jsonb, now_value::jsonb) THEN
    RAISE EXCEPTION 'the storage refused to write "%"', ltrim(NEW.key, '/') USING ERRCODE = '42501';
  END IF;
  RETURN NULL;
END $$;
DROP TRIGGER IF EXISTS realtime_judge ON @S@.realtime_changes;
CREATE CONSTRAINT TRIGGER realtime_judge AFTER INSERT ON @S@.realtime_changes DEFERRABLE INITIALLY DEFERRED
  FOR EACH ROW EXECUTE FUNCTION @S@.realtime_judge_change();

-- A player's range is always the key's own subtree, or the key alone ("0", "0").
CREATE OR REPLACE FUNCTION @S@.realtime_range_allowed(p_key text, p_below text, p_after text) RETURNS boolean
LANGUAGE sql IMMUTABLE SET search_path = @S@, pg_temp AS $$
  SELECT (p_below = p_key || '/' AND p_after = p_key || '0') OR (p_below = '0' AND p_after = '0') $$;

CREATE OR REPLACE FUNCTION @S@.realtime_select(p_key text, p_below text, p_after text)
RETURNS TABLE (key text, value text) LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = @S@, pg_temp AS $$
BEGIN
  IF realtime_judged() THEN
    PERFORM realtime_check_read(p_key);
    IF NOT realtime_range_allowed(p_key, p_below, p_after) THEN p_below := '0'; p_after := '0'; END IF;
  END IF;
  RETURN QUERY SELECT n.key, n.value FROM realtime_nodes n WHERE n.key = p_key OR (n.key >= p_below AND n.key < p_after);
END $$;

CREATE OR REPLACE FUNCTION @S@.realtime_delete(p_key text, p_below text, p_after text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = @S@, pg_temp AS $$
BEGIN
  IF realtime_judged() THEN
    -- Held to commit even if the player asked for immediate checks, so whole changes are judged.
    SET CONSTRAINTS realtime_judge DEFERRED;
    IF NOT realtime_range_allowed(p_key, p_below, p_after) THEN p_below := '0'; p_after := '0'; END IF;
    INSERT INTO realtime_changes SELECT txid_current(), n.key, n.value FROM realtime_nodes n
      WHERE n.key = p_key OR (n.key >= p_below AND n.key < p_after) ON CONFLICT DO NOTHING;
  END IF;
  DELETE FROM realtime_nodes n WHERE n.key = p_key OR (n.key >= p_below AND n.key < p_after);
END $$;

CREATE OR REPLACE FUNCTION @S@.realtime_insert(p_key text, p_value text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = @S@, pg_temp AS $$
BEGIN
  IF realtime_judged() THEN
    SET CONSTRAINTS realtime_judge DEFERRED;
    INSERT INTO realtime_changes VALUES (txid_current(), p_key, NULL) ON CONFLICT DO NOTHING;
  END IF;
  INSERT INTO realtime_nodes (key, value) VALUES (p_key, p_value);
END $$;

CREATE OR REPLACE FUNCTION @S@.skyfire_schema_version() RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT @V@ $$;

)sql";

std::string Replaced(std::string text, const std::string& mark, const std::string& by) {
  for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
    text.replace(at, mark.size(), by);
  return text;
}

std::string QuotedIdentifier(pg_conn* db, const std::string& name) {
  char* quoted = PQescapeIdentifier(db, name.c_str(), name.size());
  if (!quoted) throw DatabaseError(std::string("cannot quote a schema name: ") + PQerrorMessage(db));
  std::string result = quoted;
  PQfreemem(quoted);
  return result;
}

bool Installed(pg_conn* db) {
  if (RunStatement(db, "SELECT to_regprocedure('skyfire_schema_version()')").IsNull(0, 0)) return false;
  return std::stoi(RunStatement(db, "SELECT skyfire_schema_version()").Text(0, 0)) >= kSchemaVersion;
}

}  // namespace

void EnsureSharedSchema(pg_conn* db) {
  if (Installed(db)) return;
  const PostgresRows schema = RunStatement(db, "SELECT current_schema()");
  if (schema.IsNull(0, 0)) throw DatabaseError("the database connection has no schema to work in");
  std::string install = std::string(SigninSchemaSql()) + kInstall + RolesAndGrantsSql();
  install = Replaced(std::move(install), "@S@", QuotedIdentifier(db, schema.Text(0, 0)));
  install = Replaced(std::move(install), "@R@", QuotedIdentifier(db, kPlayerRole));
  install = Replaced(std::move(install), "@V@", std::to_string(kSchemaVersion));
  install = Replaced(std::move(install), "@P@", kPlayerRole);
  RunStatement(db, "BEGIN");
  try {
    // Two clients starting at once must not both install.
    RunStatement(db, "SELECT pg_advisory_xact_lock(7131904)");
    PGresult* result = PQexec(db, install.c_str());
    const bool done = PQresultStatus(result) == PGRES_COMMAND_OK;
    PQclear(result);
    if (!done)
      throw DatabaseError(std::string("cannot set up the shared database (an operator's connection installs it): ") +
                          PQerrorMessage(db));
    RunStatement(db, "COMMIT");
  } catch (...) {
    PQclear(PQexec(db, "ROLLBACK"));
    throw;
  }
}

void InstallDatabaseRules(pg_conn* db, const std::string& document) {
  EnsureSharedSchema(db);
  RunStatement(db,
               "INSERT INTO realtime_rules VALUES (1, $1::jsonb) ON CONFLICT (id) DO UPDATE SET document = EXCLUDED.document",
               {&document});
}

namespace {

// libpq's message of a failed connection spans lines ("...\n\tIs the server running...\n"):
// one line for the log.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\t') c = ' ';
  text.erase(text.find_last_not_of(' ') + 1);
  std::string joined;
  for (char c : text)
    if (c != ' ' || joined.empty() || joined.back() != ' ') joined += c;
  return joined;
}

pg_conn* Connect(const std::string& connection) {
  pg_conn* db = PQconnectdb(connection.c_str());
  if (PQstatus(db) != CONNECTION_OK) {
    const std::string reason = OneLine(PQerrorMessage(db));
    PQfinish(db);
    throw DatabaseError("cannot connect to the database server: " + reason);
  }
  PQsetNoticeProcessor(db, [](void*, const char*) {}, nullptr);
  return db;
}

}  // namespace

pg_conn* ConnectToSharedServer(const std::string& connection) {
  pg_conn* db = Connect(connection);
  try {
    if (!Installed(db))
      throw DatabaseError(
          "the shared database is not installed for this game: an operator installs it (online_admin --database ... "
          "rules install)");
  } catch (...) {
    PQfinish(db);
    throw;
  }
  return db;
}

pg_conn* ConnectAsOperator(const std::string& connection) {
  pg_conn* db = Connect(connection);
  try {
    EnsureSharedSchema(db);
  } catch (...) {
    PQfinish(db);
    throw;
  }
  return db;
}

}  // namespace engine::database
