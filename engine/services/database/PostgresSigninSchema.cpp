/*
 * Builds the SQL that gives a PostgreSQL schema its player accounts and carries out two operator
 * tasks on it. In that SQL a sign-in function proves the player, then signin_open_session counts
 * the sign-in, makes room among the connections, stores the new token's hash and has
 * signin_grant_login give the account's role a fresh secret. signin_bind later ties a connection
 * to the session, and signin_bound_uid checks that tie again on each call. The accessors only hand
 * out text for an installer to run, the schema text before the grants and the role defaults; the
 * two operator functions run their own statements after EnsureSharedSchema.
 */
#include "engine/services/database/PostgresSigninSchema.h"

#include <regex>
#include <utility>

#include "engine/services/database/Json.h"
#include "engine/services/database/PostgresSchema.h"
#include "engine/services/database/PostgresStatement.h"

namespace engine::database {
namespace {

// Every function runs with a fixed search path (the schema, then pg_temp last), so nothing a
// player creates can stand in for a table.
constexpr const char* kSigninSchema = R"sql(
CREATE TABLE IF NOT EXISTS @S@.signin_users (
  uid text PRIMARY KEY, display_name text NOT NULL DEFAULT '', email text UNIQUE,
  password_salt bytea, password_check bytea);
CREATE TABLE IF NOT EXISTS @S@.signin_providers (
  provider text NOT NULL, subject text NOT NULL,
  uid text NOT NULL REFERENCES @S@.signin_users ON DELETE CASCADE,
  PRIMARY KEY (provider, subject), UNIQUE (uid, provider));
CREATE TABLE IF NOT EXISTS @S@.signin_sessions (
  token_hash bytea PRIMARY KEY, uid text NOT NULL REFERENCES @S@.signin_users ON DELETE CASCADE);
-- A session keeps its id when its token is refreshed; sessions made before they expired end now.
ALTER TABLE @S@.signin_sessions ADD COLUMN IF NOT EXISTS id bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
  ADD COLUMN IF NOT EXISTS expires_at timestamptz NOT NULL DEFAULT '-infinity';
CREATE INDEX IF NOT EXISTS signin_sessions_expiry ON @S@.signin_sessions (expires_at);
CREATE TABLE IF NOT EXISTS @S@.signin_bindings (pid integer PRIMARY KEY, backend_start timestamptz NOT NULL, uid text NOT NULL);
-- A binding lasts as long as its session: ending or expiring the session unbinds at once.
ALTER TABLE @S@.signin_bindings
  ADD COLUMN IF NOT EXISTS session_id bigint REFERENCES @S@.signin_sessions (id) ON DELETE CASCADE;
DELETE FROM @S@.signin_bindings WHERE session_id IS NULL;
-- The server's own secrets: "providers", the key the provider assertions are signed with (an
-- operator installs it); "salts", what the stand-in salts of unknown e-mails are made from.
CREATE TABLE IF NOT EXISTS @S@.signin_secrets (name text PRIMARY KEY, secret bytea NOT NULL);
INSERT INTO @S@.signin_secrets
  VALUES ('salts', decode(replace(gen_random_uuid()::text || gen_random_uuid()::text, '-', ''), 'hex'))
  ON CONFLICT DO NOTHING;
-- How many new accounts each client address made, and e-mail links each account tried ("link
-- <uid>"), in its current window of the server's clock (counted by the server: a client would go
-- round a count per connection).
DROP TABLE IF EXISTS @S@.signin_creations;
CREATE TABLE IF NOT EXISTS @S@.signin_address_creations (
  address text PRIMARY KEY, window_start timestamptz NOT NULL, made integer NOT NULL);
-- Each account's own login role on the server (made at its first sign-in), valid until its last
-- session expires, and the session its secret was last handed to. Kept apart from the accounts,
-- so the roles of deleted accounts can be found.
CREATE TABLE IF NOT EXISTS @S@.signin_login_roles (
  uid text PRIMARY KEY, role text NOT NULL UNIQUE, valid_until timestamptz NOT NULL, secret_session bigint);
-- The provider assertions already used, until they expire: each proves one sign-in or link.
CREATE TABLE IF NOT EXISTS @S@.signin_used_assertions (signature bytea PRIMARY KEY, expires_at timestamptz NOT NULL);
CREATE INDEX IF NOT EXISTS signin_used_assertions_expiry ON @S@.signin_used_assertions (expires_at);
REVOKE ALL ON @S@.signin_users, @S@.signin_providers, @S@.signin_sessions, @S@.signin_bindings, @S@.signin_secrets,
  @S@.signin_address_creations, @S@.signin_login_roles, @S@.signin_used_assertions FROM PUBLIC;

CREATE OR REPLACE FUNCTION @S@.signin_user_json(p_uid text) RETURNS json LANGUAGE sql STABLE
SET search_path = @S@, pg_temp AS $$
  SELECT json_build_object('uid', u.uid, 'displayName', u.display_name, 'email', coalesce(u.email, ''),
    'providers', coalesce((SELECT json_agg(p.provider ORDER BY p.provider) FROM signin_providers p WHERE p.uid = u.uid), '[]'))
  FROM signin_users u WHERE u.uid = p_uid $$;

CREATE OR REPLACE FUNCTION @S@.signin_token_hash(p_token text) RETURNS bytea LANGUAGE sql IMMUTABLE
AS $$ SELECT sha256(convert_to(p_token, 'UTF8')) $$;

CREATE OR REPLACE FUNCTION @S@.signin_new_token() RETURNS text LANGUAGE sql VOLATILE
AS $$ SELECT replace(gen_random_uuid()::text || gen_random_uuid()::text, '-', '') $$;

CREATE OR REPLACE FUNCTION @S@.signin_hmac(p_key bytea, p_message bytea) RETURNS bytea LANGUAGE plpgsql IMMUTABLE
SET search_path = @S@, pg_temp AS $$
DECLARE k bytea := CASE WHEN length(p_key) > 64 THEN sha256(p_key) ELSE p_key END; inner_pad bytea; outer_pad bytea;
BEGIN
  k := k || decode(repeat('00', 64 - length(k)), 'hex');
  inner_pad := k; outer_pad := k;
  FOR i IN 0..63 LOOP
    inner_pad := set_byte(inner_pad, i, get_byte(k, i) # 54);
    outer_pad := set_byte(outer_pad, i, get_byte(k, i) # 92);
  END LOOP;
  RETURN sha256(outer_pad || sha256(inner_pad || p_message));
END $$;

-- The provider's user id a stand-in's assertion proves: "<id>/<expiry>/<nonce>/<signature>", an id
-- of at most 256 bytes.
-- An assertion proves once: it is kept as used until it expires.
CREATE OR REPLACE FUNCTION @S@.signin_asserted_subject(p_provider text, p_assertion text) RETURNS text
LANGUAGE plpgsql VOLATILE SET search_path = @S@, pg_temp AS $$
DECLARE
  parts text[] := string_to_array(p_assertion, '/'); k bytea;
  now_s bigint := floor(extract(epoch FROM clock_timestamp()));
BEGIN
  IF p_provider IS NULL OR p_provider NOT IN ('gamesservice', 'socialnetwork') THEN
    RAISE EXCEPTION 'this provider does not sign in with an assertion';
  END IF;
  SELECT secret INTO k FROM signin_secrets WHERE name = 'providers';
  IF k IS NULL THEN
    RAISE EXCEPTION 'the server has no provider key (an operator installs it: online_admin signin-key install)';
  END IF;
  IF coalesce(array_length(parts, 1), 0) <> 4 OR parts[1] = '' OR octet_length(parts[1]) > 256 OR parts[2] !~ '^[0-9]{1,12}$'
     OR parts[3] !~ '^[0-9a-f]{16}$' OR parts[4] !~ '^[0-9a-f]{64}$'
     OR signin_hmac(k, convert_to(p_provider || E'\n' || parts[1] || E'\n' || parts[2] || E'\n' || parts[3], 'UTF8'))
        <> decode(parts[4], 'hex') THEN
    RAISE EXCEPTION 'the provider''s assertion is not valid';
  END IF;
  IF parts[2]::bigint <= now_s OR parts[2]::bigint > now_s + 660 THEN  -- kAssertionLongestLifetimeSeconds
    RAISE EXCEPTION 'the provider''s assertion has expired';
  END IF;
  DELETE FROM signin_used_assertions WHERE expires_at <= now();
  INSERT INTO signin_used_assertions VALUES (decode(parts[4], 'hex'), to_timestamp(parts[2]::bigint))
    ON CONFLICT DO NOTHING;
  IF NOT FOUND THEN RAISE EXCEPTION 'the provider''s assertion was already used'; END IF;
  RETURN parts[1];
END $$;

-- How long a session holds before it must be refreshed (the client refreshes it halfway).
CREATE OR REPLACE FUNCTION @S@.signin_session_seconds() RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT 3600 $$;

-- The SCRAM-SHA-256 verifier of a login secret, with a fresh salt, so the secret itself is in no
-- statement the server could log. One round of the key derivation: the secret is random, not a
-- word to guess.
CREATE OR REPLACE FUNCTION @S@.signin_scram_verifier(p_secret text) RETURNS text LANGUAGE plpgsql VOLATILE
SET search_path = @S@, pg_temp AS $$
DECLARE salt bytea := decode(replace(gen_random_uuid()::text, '-', ''), 'hex');
  salted bytea := signin_hmac(convert_to(p_secret, 'UTF8'), salt || '\x00000001'::bytea);
BEGIN
  RETURN 'SCRAM-SHA-256$1:' || encode(salt, 'base64') || '$'
    || encode(sha256(signin_hmac(salted, convert_to('Client Key', 'UTF8'))), 'base64') || ':'
    || encode(signin_hmac(salted, convert_to('Server Key', 'UTF8')), 'base64');
END $$;

-- An account role's limits: its statement and idle-in-transaction timeouts (the data functions
-- take no read or write from a session that lifted them, and a sign-in ends a statement or
-- transaction held past them; the game's transactions run their statements back to back, so a
-- few idle seconds in one end it, and with it the locks its writes hold), how long its connection
-- may idle (whatever a session holds between queries, a cursor kept past its transaction, the memory of its prepared statements and
-- settings, is held no longer; a sign-in ends one that lifted it), its connections (the game
-- holds one; a reconnect before the old one is gone holds another) and the temporary files of
-- its statements, which it cannot lift.
CREATE OR REPLACE FUNCTION @S@.signin_account_timeout_ms() RETURNS integer LANGUAGE sql IMMUTABLE
AS $$ SELECT @AccountStatementMs@ $$;
CREATE OR REPLACE FUNCTION @S@.signin_account_idle_in_transaction_ms() RETURNS integer LANGUAGE sql IMMUTABLE
AS $$ SELECT @AccountIdleInTransactionMs@ $$;
CREATE OR REPLACE FUNCTION @S@.signin_account_idle_ms() RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT @AccountIdleMs@ $$;
CREATE OR REPLACE FUNCTION @S@.signin_account_connections() RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT 2 $$;
CREATE OR REPLACE FUNCTION @S@.signin_account_temp_files() RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT '32MB' $$;

-- The sign-in role's statement and idle-in-transaction timeouts and how long its connections
-- may idle: a sign-in takes a moment. The sign-in functions serve no session that lifted them,
-- and a sign-in ends the role's connections held past them.
CREATE OR REPLACE FUNCTION @S@.signin_role_timeout_ms() RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT @RoleStatementMs@ $$;
CREATE OR REPLACE FUNCTION @S@.signin_role_idle_ms() RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT @RoleIdleMs@ $$;

-- A player's session (the sign-in role's or an account's) is served only within the timeouts its
-- role signs in with: a session that lifted them (SET statement_timeout = 0) could hold the server
-- with one endless statement, and one idle without end (SET idle_session_timeout = 0) would keep
-- its connection slot. An operator's sessions (realtime_judged: not a player's) are not held.
CREATE OR REPLACE FUNCTION @S@.signin_session_timeout_ms() RETURNS integer LANGUAGE sql STABLE
SET search_path = @S@, pg_temp AS $$
  SELECT CASE WHEN session_user = '@P@' THEN signin_role_timeout_ms() ELSE signin_account_timeout_ms() END $$;
CREATE OR REPLACE FUNCTION @S@.signin_session_idle_in_transaction_ms() RETURNS integer LANGUAGE sql STABLE
SET search_path = @S@, pg_temp AS $$
  SELECT CASE WHEN session_user = '@P@' THEN signin_role_timeout_ms() ELSE signin_account_idle_in_transaction_ms() END $$;
CREATE OR REPLACE FUNCTION @S@.signin_session_idle_ms() RETURNS integer LANGUAGE sql STABLE
SET search_path = @S@, pg_temp AS $$
  SELECT CASE WHEN session_user = '@P@' THEN signin_role_idle_ms() ELSE signin_account_idle_ms() END $$;
CREATE OR REPLACE FUNCTION @S@.signin_require_bounded_session() RETURNS void LANGUAGE plpgsql STABLE
SET search_path = @S@, pg_temp AS $$
DECLARE most_ms integer := signin_session_timeout_ms(); idle_ms integer := signin_session_idle_ms();
BEGIN
  IF NOT realtime_judged() THEN RETURN; END IF;
  IF EXISTS (SELECT 1 FROM pg_settings WHERE name = 'statement_timeout' AND setting::bigint NOT BETWEEN 1 AND most_ms)
     OR EXISTS (SELECT 1 FROM pg_settings WHERE name = 'idle_in_transaction_session_timeout'
                AND setting::bigint NOT BETWEEN 1 AND signin_session_idle_in_transaction_ms())
     OR EXISTS (SELECT 1 FROM pg_settings WHERE name = 'idle_session_timeout'  -- PostgreSQL 14 on
                AND setting::bigint NOT BETWEEN 1 AND idle_ms) THEN
    RAISE EXCEPTION 'the storage takes a player''s reads and writes only within its session''s timeouts' USING ERRCODE = '42501';
  END IF;
END $$;

-- A role may change its own defaults (ALTER ROLE CURRENT_USER RESET ALL), for every later
-- session of it: the game's connections set their own timeouts (and write as they always do)
-- when they open, so that no role's defaults stop them being served.
CREATE OR REPLACE FUNCTION @S@.signin_bound_session() RETURNS void LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = @S@, pg_temp AS $$
BEGIN
  PERFORM set_config('statement_timeout', signin_session_timeout_ms() || 'ms', false);
  PERFORM set_config('idle_in_transaction_session_timeout', signin_session_idle_in_transaction_ms() || 'ms', false);
  IF EXISTS (SELECT 1 FROM pg_settings WHERE name = 'idle_session_timeout') THEN  -- PostgreSQL 14 on
    PERFORM set_config('idle_session_timeout', signin_session_idle_ms() || 'ms', false);
  END IF;
  PERFORM set_config('default_transaction_read_only', 'off', false);
END $$;

-- A player role's own defaults put back: its timeouts and idle bound, and, where the owner may,
-- its statements' temporary files bounded and its failing statements and their errors kept out of
-- the server's log (a client's statement of megabytes, failing on purpose, would be logged whole
-- each time, and an error quotes the text it could not take); whatever else the role set for
-- itself goes.
DROP FUNCTION IF EXISTS @S@.signin_bound_role(text, integer, integer);
CREATE OR REPLACE FUNCTION @S@.signin_bound_role(p_role text, p_timeout_ms integer, p_idle_in_transaction_ms integer,
                                                 p_idle_ms integer) RETURNS void
LANGUAGE plpgsql VOLATILE SET search_path = @S@, pg_temp AS $$
BEGIN
  EXECUTE format('ALTER ROLE %I RESET ALL', p_role);
  EXECUTE format('ALTER ROLE %I IN DATABASE %I RESET ALL', p_role, current_database());
  EXECUTE format('ALTER ROLE %I SET statement_timeout = %L', p_role, p_timeout_ms || 'ms');
  EXECUTE format('ALTER ROLE %I SET idle_in_transaction_session_timeout = %L', p_role, p_idle_in_transaction_ms || 'ms');
  IF EXISTS (SELECT 1 FROM pg_settings WHERE name = 'idle_session_timeout') THEN  -- PostgreSQL 14 on
    EXECUTE format('ALTER ROLE %I SET idle_session_timeout = %L', p_role, p_idle_ms || 'ms');
  END IF;
  IF signin_may_set('temp_file_limit') THEN
    EXECUTE format('ALTER ROLE %I SET temp_file_limit = %L', p_role, signin_account_temp_files());
  END IF;
  IF signin_may_set('log_min_error_statement') THEN
    EXECUTE format('ALTER ROLE %I SET log_min_error_statement = panic', p_role);
  END IF;
  IF signin_may_set('log_min_messages') THEN
    EXECUTE format('ALTER ROLE %I SET log_min_messages = fatal', p_role);
  END IF;
END $$;

-- The temporary-file bound and what the log keeps are the server's own settings: set per role
-- where the schema's owner may (a superuser, or one granted SET ON PARAMETER on it); otherwise the
-- operator sets them for the server (README).
CREATE OR REPLACE FUNCTION @S@.signin_may_set(p_parameter text) RETURNS boolean LANGUAGE plpgsql STABLE
SET search_path = @S@, pg_temp AS $$
DECLARE allowed boolean;
BEGIN
  IF (SELECT rolsuper FROM pg_roles WHERE rolname = current_user) THEN RETURN true; END IF;
  IF current_setting('server_version_num')::integer < 150000 THEN RETURN false; END IF;
  EXECUTE 'SELECT has_parameter_privilege($1, ''SET'')' INTO allowed USING p_parameter;
  RETURN allowed;
END $$;

-- Ends the given server processes as far as the schema's owner may signal them (a superuser, a
-- member of the account's role or of pg_signal_backend): the number ended.
CREATE OR REPLACE FUNCTION @S@.signin_end_connections(p_pids integer[]) RETURNS integer LANGUAGE plpgsql VOLATILE
SET search_path = @S@, pg_temp AS $$
DECLARE p integer; ended integer := 0;
BEGIN
  FOREACH p IN ARRAY coalesce(p_pids, '{}') LOOP
    BEGIN
      IF pg_terminate_backend(p) THEN ended := ended + 1; END IF;
    EXCEPTION WHEN insufficient_privilege THEN NULL;
    END;
  END LOOP;
  RETURN ended;
END $$;

-- A client address as the count knows it: by the network one client easily holds, an IPv4
-- address by its /24, an IPv6 one by its /48 (what a provider hands one site); a local socket's
-- connections all as one.
CREATE OR REPLACE FUNCTION @S@.signin_address_group(p_address inet) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT coalesce(network(set_masklen(p_address, CASE WHEN family(p_address) = 6 THEN 48 ELSE 24 END))::text, 'local') $$;

-- The longest a transaction of an account may stay open: the game's own take a few statements
-- each (a read, a judged write, a retry), so a few times the statement timeout; a statement every
-- so often keeps the idle-in-transaction timeout from ending one held longer.
CREATE OR REPLACE FUNCTION @S@.signin_account_transaction_ms() RETURNS integer LANGUAGE sql IMMUTABLE
SET search_path = @S@, pg_temp AS $$ SELECT 3 * signin_account_timeout_ms() $$;

-- The connections of this install's account roles, each with whether it may be ended to make
-- room, and since when it is in its state: idle, or in a transaction (and since when that
-- began), or past the role's timeouts (a session that lifted them) with a statement or a
-- transaction, or in a transaction held longer than the accounts' longest, or idle past the
-- role's idle timeout; and the address group it connects from.
DROP FUNCTION IF EXISTS @S@.signin_account_backends();
CREATE FUNCTION @S@.signin_account_backends()
RETURNS TABLE (pid integer, uid text, backend_start timestamptz, since timestamptz, idle boolean,
               in_transaction timestamptz, overdue boolean, address text)
LANGUAGE sql STABLE SET search_path = @S@, pg_temp AS $$
  SELECT a.pid, l.uid, a.backend_start, a.state_change, a.state = 'idle',
    CASE WHEN a.state LIKE 'idle in transaction%' THEN a.xact_start END,
    a.state LIKE 'idle in transaction%' AND a.state_change < now() - signin_account_idle_in_transaction_ms() * interval '1 ms'
      OR a.state = 'active' AND a.query_start < now() - signin_account_timeout_ms() * interval '1 ms'
      OR a.xact_start < now() - signin_account_transaction_ms() * interval '1 ms'
      OR a.state = 'idle' AND a.state_change < now() - signin_account_idle_ms() * interval '1 ms',
    signin_address_group(a.client_addr)
  FROM pg_stat_activity a JOIN signin_login_roles l ON l.role = a.usename::text
  WHERE a.pid <> pg_backend_pid() $$;

-- The account's login role, made on first use with the rights every account has and its own
-- limits, gets a fresh secret for the session (the server keeps only its SCRAM verifier) and logs
-- in until the account's last live session expires: {"role", "secret"}.
CREATE OR REPLACE FUNCTION @S@.signin_grant_login(p_uid text, p_session bigint) RETURNS json LANGUAGE plpgsql VOLATILE
SET search_path = @S@, pg_temp AS $$
DECLARE login text; secret text := signin_new_token(); until timestamptz;
BEGIN
  PERFORM 1 FROM signin_users WHERE uid = p_uid FOR UPDATE;  -- one sign-in of an account at a time
  until := (SELECT max(expires_at) FROM signin_sessions WHERE uid = p_uid);
  SELECT role INTO login FROM signin_login_roles WHERE uid = p_uid;
  IF login IS NULL OR NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = login) THEN
    login := coalesce(login, '@P@_' || replace(gen_random_uuid()::text, '-', ''));
    EXECUTE format('CREATE ROLE %I NOLOGIN IN ROLE %I', login, '@G@');
    INSERT INTO signin_login_roles (uid, role, valid_until) VALUES (p_uid, login, until)
      ON CONFLICT (uid) DO UPDATE SET role = EXCLUDED.role;
  END IF;
  -- A role may change its own defaults: each sign-in and refresh puts the limits back.
  PERFORM signin_bound_role(login, signin_account_timeout_ms(), signin_account_idle_in_transaction_ms(),
                            signin_account_idle_ms());
  EXECUTE format('ALTER ROLE %I LOGIN CONNECTION LIMIT %s VALID UNTIL %L PASSWORD %L', login,
                 signin_account_connections(), until, signin_scram_verifier(secret));
  UPDATE signin_login_roles SET valid_until = until, secret_session = p_session WHERE uid = p_uid;
  RETURN json_build_object('role', login, 'secret', secret);
END $$;

-- After a session of the account ended: when its secret was the last one handed out, or no
-- session of the account lives on, the role logs in no more (its connections stay, unbound).
-- The secret of an older session was already replaced: a newer session's stays.
CREATE OR REPLACE FUNCTION @S@.signin_revoke_login(p_uid text, p_session bigint) RETURNS void LANGUAGE plpgsql VOLATILE
SET search_path = @S@, pg_temp AS $$
DECLARE login text; holder bigint;
BEGIN
  SELECT l.role, l.secret_session INTO login, holder FROM signin_login_roles l JOIN pg_roles r ON r.rolname = l.role
    WHERE l.uid = p_uid;
  IF login IS NOT NULL AND (holder IS NOT DISTINCT FROM p_session
                            OR NOT EXISTS (SELECT 1 FROM signin_sessions WHERE uid = p_uid AND expires_at > now())) THEN
    EXECUTE format('ALTER ROLE %I NOLOGIN PASSWORD NULL', login);
    UPDATE signin_login_roles SET secret_session = NULL WHERE uid = p_uid;
  END IF;
END $$;

-- Drops the login roles of deleted accounts and of accounts whose sessions all ended over a day
-- ago (the next sign-in makes a new one), with all they own in this database (temporary tables,
-- large objects): the number dropped, and each role kept with why (what it owns in another
-- database, a role the operator may not act as).
DROP FUNCTION IF EXISTS @S@.signin_prune_login_roles();
CREATE FUNCTION @S@.signin_prune_login_roles(OUT dropped integer, OUT kept text[]) LANGUAGE plpgsql VOLATILE
SET search_path = @S@, pg_temp AS $$
DECLARE r record; detail text;
BEGIN
  dropped := 0;
  kept := '{}';
  FOR r IN SELECT l.uid, l.role FROM signin_login_roles l
           WHERE NOT EXISTS (SELECT 1 FROM signin_users u WHERE u.uid = l.uid)
              OR (l.valid_until < now() - interval '1 day'
                  AND NOT EXISTS (SELECT 1 FROM signin_sessions s WHERE s.uid = l.uid AND s.expires_at > now()))
           ORDER BY l.role LOOP
    BEGIN
      IF EXISTS (SELECT 1 FROM pg_roles WHERE rolname = r.role) THEN
        -- Dropping what a role owns takes its rights: the operator grants itself the role it made.
        IF NOT pg_has_role(current_user, r.role, 'USAGE') THEN
          EXECUTE format('GRANT %I TO %I', r.role, current_user);
        END IF;
        EXECUTE format('DROP OWNED BY %I', r.role);
        EXECUTE format('DROP ROLE %I', r.role);
      END IF;
      DELETE FROM signin_login_roles WHERE uid = r.uid;
      dropped := dropped + 1;
    EXCEPTION WHEN OTHERS THEN
      GET STACKED DIAGNOSTICS detail = PG_EXCEPTION_DETAIL;
      kept := kept || (r.role || ': ' || SQLERRM || coalesce(' (' || nullif(replace(detail, E'\n', '; '), '') || ')', ''));
    END;
  END LOOP;
END $$;

CREATE OR REPLACE FUNCTION @S@.signin_session_answer(p_uid text, p_token text) RETURNS json LANGUAGE sql VOLATILE
SET search_path = @S@, pg_temp AS $$
  SELECT json_build_object('user', signin_user_json(p_uid), 'token', p_token, 'expiresIn', signin_session_seconds(),
                           'login', signin_grant_login(p_uid,
                             (SELECT id FROM signin_sessions WHERE token_hash = signin_token_hash(p_token)))) $$;

-- How many connections the accounts' roles hold together before sign-ins wait: half the
-- server's, so the sign-in role's share and the operator's stay free.
CREATE OR REPLACE FUNCTION @S@.signin_account_connections_most() RETURNS integer LANGUAGE sql STABLE
AS $$ SELECT greatest(current_setting('max_connections')::integer / 2, 4) $$;

-- One client address group's share of the accounts' connections: past it, while the accounts
-- hold their most, a sign-in from another group ends the group's running connections.
CREATE OR REPLACE FUNCTION @S@.signin_address_group_connections_most() RETURNS integer LANGUAGE sql STABLE
SET search_path = @S@, pg_temp AS $$ SELECT greatest(signin_account_connections_most() / 4, 2) $$;

-- How seldom a player's read or write also ends the sign-in role's overdue connections: one call
-- in this many (each looks through the server's connections once).
CREATE OR REPLACE FUNCTION @S@.signin_sweep_odds() RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT 64 $$;

-- The sign-in role's connections held past its timeouts, which only a session that lifted them
-- outlasts: busy or idle in a transaction for longer than its statement timeout, or idle for
-- longer than its idle timeout (a second after each, so that the server's own ending comes first).
CREATE OR REPLACE FUNCTION @S@.signin_overdue_signin_connections() RETURNS integer[] LANGUAGE sql STABLE
SET search_path = @S@, pg_temp AS $$
  SELECT coalesce(array_agg(a.pid), '{}') FROM pg_stat_activity a
  WHERE a.usename = '@P@' AND a.pid <> pg_backend_pid()
    AND (a.state = 'active' AND a.query_start < now() - (signin_role_timeout_ms() + 1000) * interval '1 ms'
         OR a.state LIKE 'idle in transaction%' AND a.state_change < now() - (signin_role_timeout_ms() + 1000) * interval '1 ms'
         OR a.state = 'idle' AND a.state_change < now() - (signin_role_idle_ms() + 1000) * interval '1 ms') $$;

-- Before a sign-in: the sign-in role's connections past its timeouts and the account connections
-- past their role's timeouts or the longest transaction end, and while the accounts hold their
-- most, idle ones end, the longest idle first, then those between statements of a transaction in the address group that holds the
-- most account connections, the oldest transaction first, so that connections held idle or in
-- open transactions cannot keep players out (a game whose connection ended opens a new one at
-- its next read). Connections running a statement stay (the statement timeout ends those),
-- unless their group holds more than its share and the sign-in comes from another group: then
-- the group's longest running ones end, down to its share, so that one network cannot keep every
-- other out.
CREATE OR REPLACE FUNCTION @S@.signin_make_room() RETURNS void LANGUAGE plpgsql VOLATILE
SET search_path = @S@, pg_temp AS $$
DECLARE held integer; ended integer; crowded text; crowd integer;
BEGIN
  PERFORM signin_notice_queue_crowded();
  PERFORM signin_end_connections(signin_overdue_signin_connections());
  ended := signin_end_connections(ARRAY(SELECT b.pid FROM signin_account_backends() b WHERE b.overdue));
  held := (SELECT count(*) FROM signin_account_backends()) - ended;
  IF held >= signin_account_connections_most() THEN
    held := held - signin_end_connections(ARRAY(
      SELECT b.pid FROM signin_account_backends() b WHERE b.idle ORDER BY b.since
      LIMIT held - signin_account_connections_most() + 1));
  END IF;
  IF held >= signin_account_connections_most() THEN
    crowded := (SELECT b.address FROM signin_account_backends() b GROUP BY b.address ORDER BY count(*) DESC LIMIT 1);
    held := held - signin_end_connections(ARRAY(
      SELECT b.pid FROM signin_account_backends() b WHERE b.address = crowded AND b.in_transaction IS NOT NULL
      ORDER BY b.in_transaction LIMIT held - signin_account_connections_most() + 1));
  END IF;
  IF held >= signin_account_connections_most() THEN
    SELECT b.address, count(*) INTO crowded, crowd FROM signin_account_backends() b
      GROUP BY b.address ORDER BY count(*) DESC LIMIT 1;
    IF crowded <> signin_client_address() AND crowd > signin_address_group_connections_most() THEN
      held := held - signin_end_connections(ARRAY(
        SELECT b.pid FROM signin_account_backends() b WHERE b.address = crowded ORDER BY b.since
        LIMIT crowd - signin_address_group_connections_most()));
    END IF;
  END IF;
  IF held >= signin_account_connections_most() THEN
    RAISE EXCEPTION 'the server is full: try again later' USING ERRCODE = '53300';
  END IF;
END $$;

CREATE OR REPLACE FUNCTION @S@.signin_open_session(p_uid text) RETURNS json LANGUAGE plpgsql
SET search_path = @S@, pg_temp AS $$
DECLARE token text := signin_new_token();
BEGIN
  PERFORM signin_count_in_window('sign-ins of ' || p_uid, signin_signins_per_window(),
                                 'too many sign-ins of one account: try again later');
  PERFORM signin_make_room();
  DELETE FROM signin_sessions WHERE expires_at <= now();
  INSERT INTO signin_sessions (token_hash, uid, expires_at)
    VALUES (signin_token_hash(token), p_uid, now() + signin_session_seconds() * interval '1 second');
  RETURN signin_session_answer(p_uid, token);
END $$;

CREATE OR REPLACE FUNCTION @S@.signin_session_uid(p_token text) RETURNS text LANGUAGE plpgsql
SET search_path = @S@, pg_temp AS $$
DECLARE who text;
BEGIN
  SELECT uid INTO who FROM signin_sessions WHERE token_hash = signin_token_hash(p_token) AND expires_at > now();
  IF who IS NULL THEN RAISE EXCEPTION 'no valid sign-in session' USING ERRCODE = '28000'; END IF;
  RETURN who;
END $$;

-- The longest display name an account keeps (a provider's name for its player, which every
-- sign-in answer carries), in bytes of UTF-8.
CREATE OR REPLACE FUNCTION @S@.signin_display_name_bytes() RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT 256 $$;

-- A display name as an account keeps it; refused when longer.
CREATE OR REPLACE FUNCTION @S@.signin_checked_display_name(p_display_name text) RETURNS text LANGUAGE plpgsql IMMUTABLE
SET search_path = @S@, pg_temp AS $$
BEGIN
  IF octet_length(p_display_name) > signin_display_name_bytes() THEN
    RAISE EXCEPTION 'the display name is longer than % bytes', signin_display_name_bytes() USING ERRCODE = 'P0001';
  END IF;
  RETURN coalesce(p_display_name, '');
END $$;

-- A new account, of any provider, counted against its client address.
CREATE OR REPLACE FUNCTION @S@.signin_new_user(p_display_name text) RETURNS text LANGUAGE plpgsql
SET search_path = @S@, pg_temp AS $$
DECLARE made text := replace(gen_random_uuid()::text, '-', '');
BEGIN
  PERFORM signin_count_creation();
  INSERT INTO signin_users (uid, display_name) VALUES (made, signin_checked_display_name(p_display_name));
  RETURN made;
END $$;

-- How many new accounts (anonymous or of a provider) one client address makes in a window of the
-- server's clock, and the window's length in seconds. Players behind one address group (a
-- carrier's shared addresses) share the count: an operator who serves many may replace these
-- with larger ones.
CREATE OR REPLACE FUNCTION @S@.signin_anonymous_per_window() RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT 20 $$;
CREATE OR REPLACE FUNCTION @S@.signin_anonymous_window_seconds() RETURNS integer LANGUAGE sql IMMUTABLE
AS $$ SELECT 600 $$;


CREATE OR REPLACE FUNCTION @S@.signin_client_address() RETURNS text LANGUAGE sql STABLE
SET search_path = @S@, pg_temp AS $$ SELECT signin_address_group(inet_client_addr()) $$;

-- Counts one more of something (a client address's new accounts, an account's e-mail links) in
-- its window of the server's clock; refused past the window's number (the count of a refused
-- one is rolled back).
CREATE OR REPLACE FUNCTION @S@.signin_count_in_window(p_counted text, p_most integer, p_refusal text) RETURNS void
LANGUAGE plpgsql SET search_path = @S@, pg_temp AS $$
DECLARE
  moment timestamptz := clock_timestamp();
  span interval := signin_anonymous_window_seconds() * interval '1 second'; counted integer;
BEGIN
  DELETE FROM signin_address_creations c WHERE c.window_start <= moment - span AND c.address <> p_counted;
  INSERT INTO signin_address_creations AS c VALUES (p_counted, moment, 1)
    ON CONFLICT (address) DO UPDATE
    SET made = CASE WHEN c.window_start <= moment - span THEN 1 ELSE c.made + 1 END,
        window_start = CASE WHEN c.window_start <= moment - span THEN moment ELSE c.window_start END
    RETURNING c.made INTO counted;
  IF counted > p_most THEN RAISE EXCEPTION '%', p_refusal USING ERRCODE = '53400'; END IF;
END $$;

-- Password and e-mail tries are counted where a raw client cannot take them back: each try takes
-- a number of each of a few sequences of a fixed set, which neither rolling back its transaction
-- nor making its statement fail gives back, and notes itself in signin_try_commits, which they do
-- undo. The tries of a sequence's current window of the server's clock that are not noted were
-- taken back. A group's sequences are picked by a hash keyed with the server's own secret, so no
-- caller knows or steers which groups share one; the fewest tries taken back on any of a group's
-- sequences count on for every key tried from it. The tries one group takes back thus hold it
-- back itself, and another group only when every one of that group's sequences is also one of
-- the groups taking tries back. A sequence's number holds its window (above the low 20 bits) and
-- the window's tries.
INSERT INTO @S@.signin_secrets
  VALUES ('tries', decode(replace(gen_random_uuid()::text || gen_random_uuid()::text, '-', ''), 'hex'))
  ON CONFLICT DO NOTHING;
CREATE OR REPLACE FUNCTION @S@.signin_try_sequences() RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT 256 $$;
CREATE OR REPLACE FUNCTION @S@.signin_try_sequences_per_group() RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT 4 $$;
-- The sequences of an address group.
CREATE OR REPLACE FUNCTION @S@.signin_try_sequences_of(p_group text) RETURNS integer[] LANGUAGE sql STABLE
SET search_path = @S@, pg_temp AS $$
  SELECT array_agg(DISTINCT (get_byte(h, 0) * 256 + get_byte(h, 1)) % signin_try_sequences())
  FROM generate_series(1, signin_try_sequences_per_group()) i,
       LATERAL (SELECT sha256((SELECT secret FROM signin_secrets WHERE name = 'tries')
                              || convert_to(i || '/' || coalesce(p_group, ''), 'UTF8')) AS h) t $$;
DO $$ BEGIN
  FOR i IN 0..@S@.signin_try_sequences() - 1 LOOP
    EXECUTE format('CREATE SEQUENCE IF NOT EXISTS @S@.%I', 'signin_tries_' || i);
    EXECUTE format('REVOKE ALL ON SEQUENCE @S@.%I FROM PUBLIC', 'signin_tries_' || i);
  END LOOP;
END $$;
CREATE TABLE IF NOT EXISTS @S@.signin_try_commits (sequence integer NOT NULL, span bigint NOT NULL);
CREATE INDEX IF NOT EXISTS signin_try_commits_span ON @S@.signin_try_commits (sequence, span);
REVOKE ALL ON @S@.signin_try_commits FROM PUBLIC;

-- Counts one try for each key (an address group's, an e-mail's, an account's) within its window's
-- number: the key past its number (its 1-based place), else 0 and each key counted. A refused
-- try is noted as any other, so that it is not counted as taken back.
CREATE OR REPLACE FUNCTION @S@.signin_count_tries(p_counted text[], p_most integer[]) RETURNS integer LANGUAGE plpgsql
SET search_path = @S@, pg_temp AS $$
DECLARE
  moment timestamptz := clock_timestamp(); seconds integer := signin_anonymous_window_seconds();
  now_span bigint := floor(extract(epoch FROM moment) / seconds)::bigint;
  used integer; number bigint; taken_back bigint; made integer; past integer := 0;
BEGIN
  FOREACH used IN ARRAY signin_try_sequences_of(signin_client_address()) LOOP
    number := nextval(format('signin_tries_%s', used)::regclass);
    IF number >> 20 <> now_span THEN
      number := setval(format('signin_tries_%s', used)::regclass, (now_span << 20) + 1);
    END IF;
    DELETE FROM signin_try_commits WHERE ctid = ANY (ARRAY(
      SELECT c.ctid FROM signin_try_commits c WHERE c.sequence = used AND c.span < now_span FOR UPDATE SKIP LOCKED));
    taken_back := least(taken_back, (number & 1048575) - 1
                        - (SELECT count(*) FROM signin_try_commits c WHERE c.sequence = used AND c.span = now_span));
    INSERT INTO signin_try_commits VALUES (used, now_span);
  END LOOP;
  FOR i IN 1..coalesce(array_length(p_counted, 1), 0) LOOP
    SELECT CASE WHEN c.window_start <= moment - seconds * interval '1 second' THEN 0 ELSE c.made END INTO made
      FROM signin_address_creations c WHERE c.address = p_counted[i];
    IF past = 0 AND coalesce(made, 0) + 1 + greatest(taken_back, 0) > p_most[i] THEN past := i; END IF;
  END LOOP;
  IF past > 0 THEN RETURN past; END IF;
  FOR i IN 1..coalesce(array_length(p_counted, 1), 0) LOOP
    PERFORM signin_count_in_window(p_counted[i], p_most[i], 'try again later');
  END LOOP;
  RETURN 0;
END $$;

-- Counts a new account against its client address's window, whatever connection it comes from.
CREATE OR REPLACE FUNCTION @S@.signin_count_creation() RETURNS void LANGUAGE sql
SET search_path = @S@, pg_temp AS $$
  SELECT signin_count_in_window(signin_client_address(), signin_anonymous_per_window(),
                                'too many new accounts from one address: try again later') $$;

-- How many links of a well-formed e-mail one account, and all accounts of one client address
-- group, try in a window: each tells whether the address is taken, so the counts bound how many
-- registered addresses one can find (the game links an e-mail once, a mistyped one again).
CREATE OR REPLACE FUNCTION @S@.signin_links_per_window() RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT 3 $$;
CREATE OR REPLACE FUNCTION @S@.signin_links_per_address_per_window() RETURNS integer LANGUAGE sql IMMUTABLE
AS $$ SELECT 20 $$;

-- How many wrong passwords a window takes for one e-mail from one client address group, and for
-- any e-mails from one group, and how many sign-ins one account makes in a window (each hands its
-- role a new secret).
CREATE OR REPLACE FUNCTION @S@.signin_wrong_passwords_per_window() RETURNS integer LANGUAGE sql IMMUTABLE
AS $$ SELECT 10 $$;
CREATE OR REPLACE FUNCTION @S@.signin_wrong_passwords_per_address_per_window() RETURNS integer LANGUAGE sql IMMUTABLE
AS $$ SELECT 100 $$;
CREATE OR REPLACE FUNCTION @S@.signin_signins_per_window() RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT 30 $$;

CREATE OR REPLACE FUNCTION @S@.signin_anonymously() RETURNS json LANGUAGE plpgsql SECURITY DEFINER
SET search_path = @S@, pg_temp AS $$
BEGIN
  PERFORM signin_require_bounded_session();
  RETURN signin_open_session(signin_new_user(''));
END $$;

DROP FUNCTION IF EXISTS @S@.signin_with_provider(text, text, text);
CREATE FUNCTION @S@.signin_with_provider(p_provider text, p_assertion text, p_display_name text)
RETURNS json LANGUAGE plpgsql SECURITY DEFINER SET search_path = @S@, pg_temp AS $$
DECLARE proven text := signin_asserted_subject(p_provider, p_assertion); who text;
BEGIN
  PERFORM signin_require_bounded_session();
  SELECT uid INTO who FROM signin_providers WHERE provider = p_provider AND subject = proven;
  IF who IS NULL THEN
    who := signin_new_user(p_display_name);
    INSERT INTO signin_providers VALUES (p_provider, proven, who);
  END IF;
  RETURN signin_open_session(who);
END $$;

DROP FUNCTION IF EXISTS @S@.signin_link_provider(text, text, text, text);
CREATE FUNCTION @S@.signin_link_provider(p_token text, p_provider text, p_assertion text, p_display_name text)
RETURNS json LANGUAGE plpgsql SECURITY DEFINER SET search_path = @S@, pg_temp AS $$
DECLARE me text := signin_session_uid(p_token); proven text := signin_asserted_subject(p_provider, p_assertion);
  owner text;
BEGIN
  PERFORM signin_require_bounded_session();
  SELECT uid INTO owner FROM signin_providers WHERE provider = p_provider AND subject = proven;
  IF owner IS NOT NULL AND owner <> me THEN
    RAISE EXCEPTION 'the credential belongs to another account' USING ERRCODE = 'P0001';
  END IF;
  IF owner IS NULL THEN
    IF EXISTS (SELECT 1 FROM signin_providers WHERE uid = me AND provider = p_provider) THEN
      RAISE EXCEPTION 'another account of this provider is already linked' USING ERRCODE = 'P0001';
    END IF;
    INSERT INTO signin_providers VALUES (p_provider, proven, me);
    UPDATE signin_users SET display_name = signin_checked_display_name(p_display_name) WHERE uid = me AND display_name = '';
  END IF;
  RETURN json_build_object('user', signin_user_json(me));
END $$;

-- Whether a name or a domain mixes the scripts whose letters pass for each other's: Latin,
-- Greek, Cyrillic (the code points of EmailAddress.cpp).
CREATE OR REPLACE FUNCTION @S@.signin_mixes_scripts(p_part text) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$
  SELECT (p_part ~ '[A-Za-z\u00c0-\u024f\u1e00-\u1eff]')::integer + (p_part ~ '[\u0370-\u03ff\u1f00-\u1fff]')::integer
    + (p_part ~ '[\u0400-\u052f\u1c80-\u1c8f\u2de0-\u2dff\ua640-\ua69f]')::integer > 1 $$;

-- Whether a text holds no hidden character (the table of HiddenCharacters.h, filled in at install:
-- controls, white space, format and other invisible or blank-looking characters, private-use and
-- non-character code points); the stored keys and the e-mails are judged by this one list.
CREATE OR REPLACE FUNCTION @S@.signin_holds_only_visible(p_text text) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$
  SELECT p_text !~ '[@K@]' $$;

-- Whether a text is one "@" between a name and a domain, with no white space, control or
-- invisible code point, and neither part mixing scripts.
CREATE OR REPLACE FUNCTION @S@.signin_is_plain_address(p_text text) RETURNS boolean LANGUAGE sql IMMUTABLE
SET search_path = @S@, pg_temp AS $$
  SELECT coalesce(octet_length(p_text) <= 254 AND p_text ~ '^[^@\x01-\x20\x7f]+@[^@\x01-\x20\x7f]+$'
    AND signin_holds_only_visible(p_text)
    AND NOT signin_mixes_scripts(split_part(p_text, '@', 1)) AND NOT signin_mixes_scripts(split_part(p_text, '@', 2)),
    false) $$;

-- The one form an e-mail is registered, linked and signed in with (EmailAddress.h): surrounding
-- white space dropped, compatibility forms made plain (NFKC), letters in lower case; null for a
-- text that is no plain address, before or after.
CREATE OR REPLACE FUNCTION @S@.signin_normalized_email(p_email text) RETURNS text LANGUAGE sql IMMUTABLE
SET search_path = @S@, pg_temp AS $$
  SELECT CASE WHEN signin_holds_only_visible(e) AND signin_is_plain_address(lower(normalize(e, NFKC)))
              THEN lower(normalize(e, NFKC)) END
  FROM (SELECT btrim(p_email, E' \t\n\x0b\f\r') AS e) t $$;

-- The stored e-mail an address signs in to: as written with ASCII letters in lower case, the form
-- older installs stored ("Émile@x.org"), else its one form, else all lowered by the database's own
-- rules ("émile@x.org"). As written first: two accounts an older install stored apart
-- ("Ösa@x.org", "ösa@x.org") each sign in as its owner writes it.
CREATE OR REPLACE FUNCTION @S@.signin_account_email(p_email text) RETURNS text LANGUAGE sql STABLE
SET search_path = @S@, pg_temp AS $$
  SELECT coalesce((SELECT u.email FROM signin_users u WHERE n IS NOT NULL AND u.email = older),
                  (SELECT u.email FROM signin_users u WHERE u.email = n),
                  (SELECT u.email FROM signin_users u WHERE n IS NOT NULL AND u.email = lower(older)), n)
  FROM (SELECT signin_normalized_email(p_email) AS n,
               lower(btrim(p_email, E' \t\n\x0b\f\r') COLLATE "C") AS older) t $$;

-- An unknown e-mail gets a salt made from the server's secret, the same each time, so the
-- answer does not tell it from a registered one.
CREATE OR REPLACE FUNCTION @S@.signin_password_salt(p_email text) RETURNS text LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = @S@, pg_temp AS $$
  SELECT signin_require_bounded_session();
  SELECT encode(coalesce(
    (SELECT password_salt FROM signin_users WHERE email = signin_account_email(p_email) AND password_salt IS NOT NULL),
    substring(signin_hmac((SELECT secret FROM signin_secrets WHERE name = 'salts'),
                          convert_to(coalesce(signin_normalized_email(p_email), p_email, ''), 'UTF8')) FROM 1 FOR 16)),
    'hex') $$;

-- Each try counts as a wrong password until it proves right (signin_count_tries: also one a raw
-- client takes back); a wrong one is answered rather than raised, so that it stays counted.
CREATE OR REPLACE FUNCTION @S@.signin_with_password(p_email text, p_key text) RETURNS json LANGUAGE plpgsql
SECURITY DEFINER SET search_path = @S@, pg_temp AS $$
DECLARE who text; expected bytea;
  tries text[] := ARRAY['wrong passwords from ' || signin_client_address(),
                        'wrong passwords from ' || signin_client_address() || ' for '
                          || coalesce(signin_normalized_email(p_email), md5(coalesce(p_email, '')))];
  past integer := signin_count_tries(tries, ARRAY[signin_wrong_passwords_per_address_per_window(),
                                                  signin_wrong_passwords_per_window()]);
BEGIN
  PERFORM signin_require_bounded_session();
  IF past > 0 THEN
    RETURN json_build_object('refused', (ARRAY['too many wrong passwords from one address: try again later',
                                               'too many wrong passwords for this e-mail: try again later'])[past]);
  END IF;
  SELECT uid, password_check INTO who, expected FROM signin_users WHERE email = signin_account_email(p_email);
  -- Refused unless the check is plainly true: a null key makes the comparison null, not false.
  IF (who IS NOT NULL AND p_key ~ '^([0-9a-fA-F]{2})+$' AND expected = sha256(decode(p_key, 'hex'))) IS NOT TRUE THEN
    RETURN json_build_object('refused', 'wrong e-mail or password');
  END IF;
  UPDATE signin_address_creations SET made = made - 1 WHERE address = ANY (tries);
  RETURN signin_open_session(who);
END $$;

CREATE OR REPLACE FUNCTION @S@.signin_link_password(p_token text, p_email text, p_salt text, p_key text)
RETURNS json LANGUAGE plpgsql SECURITY DEFINER SET search_path = @S@, pg_temp AS $$
DECLARE me text := signin_session_uid(p_token); address text := signin_normalized_email(p_email); past integer;
BEGIN
  PERFORM signin_require_bounded_session();
  -- A new address is plain ASCII once its compatibility forms are made plain (EmailAddress.h); a
  -- salt and a key are the hex digits of at most 64 bytes (the game makes 16 and 20: PasswordKey.h).
  IF address IS NULL OR address ~ '[^\x01-\x7f]' OR coalesce(p_salt, '') !~ '^([0-9a-fA-F]{2}){1,64}$'
     OR coalesce(p_key, '') !~ '^([0-9a-fA-F]{2}){1,64}$' THEN
    RAISE EXCEPTION 'the credential is not valid' USING ERRCODE = 'P0001';
  END IF;
  past := signin_count_tries(ARRAY['link ' || me, 'links from ' || signin_client_address()],
                             ARRAY[signin_links_per_window(), signin_links_per_address_per_window()]);
  IF past > 0 THEN
    RETURN json_build_object('refused', (ARRAY['too many e-mail links from one account: try again later',
                                               'too many e-mail links from one address: try again later'])[past]);
  END IF;
  -- A taken address is refused as a malformed one is, with an answer rather than an error, so
  -- the attempt stays counted (and one taken back too: signin_count_tries).
  IF EXISTS (SELECT 1 FROM signin_users WHERE email IN (address, signin_account_email(p_email)) AND uid <> me)
     OR EXISTS (SELECT 1 FROM signin_providers WHERE provider = 'password'
                AND subject IN (address, signin_account_email(p_email)) AND uid <> me) THEN
    RETURN json_build_object('refused', 'the credential is not valid');
  END IF;
  UPDATE signin_users SET email = address, password_salt = decode(p_salt, 'hex'),
    password_check = sha256(decode(p_key, 'hex')) WHERE uid = me;
  INSERT INTO signin_providers VALUES ('password', address, me)
    ON CONFLICT (uid, provider) DO UPDATE SET subject = EXCLUDED.subject;
  RETURN json_build_object('user', signin_user_json(me));
END $$;

CREATE OR REPLACE FUNCTION @S@.signin_unlink(p_token text, p_provider text) RETURNS json LANGUAGE plpgsql
SECURITY DEFINER SET search_path = @S@, pg_temp AS $$
DECLARE me text := signin_session_uid(p_token);
BEGIN
  PERFORM signin_require_bounded_session();
  DELETE FROM signin_providers WHERE uid = me AND provider = p_provider;
  IF NOT FOUND THEN RAISE EXCEPTION 'the provider is not linked to this account' USING ERRCODE = 'P0001'; END IF;
  IF p_provider = 'password' THEN
    UPDATE signin_users SET email = NULL, password_salt = NULL, password_check = NULL WHERE uid = me;
  END IF;
  RETURN json_build_object('user', signin_user_json(me));
END $$;

CREATE OR REPLACE FUNCTION @S@.signin_load(p_token text) RETURNS json LANGUAGE sql SECURITY DEFINER
SET search_path = @S@, pg_temp AS $$ SELECT signin_require_bounded_session();
  SELECT json_build_object('user', signin_user_json(signin_session_uid(p_token))) $$;

-- A new token for a live session, which keeps its id (and so the connections bound to it);
-- the old token stops working.
CREATE OR REPLACE FUNCTION @S@.signin_refresh_session(p_token text) RETURNS json LANGUAGE plpgsql SECURITY DEFINER
SET search_path = @S@, pg_temp AS $$
DECLARE token text := signin_new_token(); who text;
BEGIN
  PERFORM signin_require_bounded_session();
  UPDATE signin_sessions SET token_hash = signin_token_hash(token), expires_at = now() + signin_session_seconds() * interval '1 second'
    WHERE token_hash = signin_token_hash(p_token) AND expires_at > now() RETURNING uid INTO who;
  IF who IS NULL THEN RAISE EXCEPTION 'no valid sign-in session' USING ERRCODE = '28000'; END IF;
  RETURN signin_session_answer(who, token);
END $$;

-- Ends the session and clears the login secret it was handed, unless a newer one replaced it
-- (another live session of the account gets a new one at its next refresh), and ends the
-- account's connections but those bound to another of its live sessions.
CREATE OR REPLACE FUNCTION @S@.signin_end_session(p_token text) RETURNS void LANGUAGE plpgsql SECURITY DEFINER
SET search_path = @S@, pg_temp AS $$
DECLARE who text; ended bigint;
BEGIN
  PERFORM signin_require_bounded_session();
  DELETE FROM signin_sessions WHERE token_hash = signin_token_hash(p_token) RETURNING uid, id INTO who, ended;
  IF who IS NULL THEN RETURN; END IF;
  PERFORM signin_revoke_login(who, ended);
  PERFORM signin_end_connections(ARRAY(
    SELECT a.pid FROM signin_account_backends() a WHERE a.uid = who AND NOT EXISTS (
      SELECT 1 FROM signin_bindings b JOIN signin_sessions s ON s.id = b.session_id AND s.expires_at > now()
      WHERE b.pid = a.pid AND b.backend_start = a.backend_start)));
END $$;

-- The session's account and its own ids at its linked providers; null for no live session.
DROP FUNCTION IF EXISTS @S@.signin_session_owner(text);
CREATE OR REPLACE FUNCTION @S@.signin_session_caller(p_token text) RETURNS json LANGUAGE sql SECURITY DEFINER
SET search_path = @S@, pg_temp AS $$
  SELECT signin_require_bounded_session();
  SELECT json_build_object('uid', s.uid, 'providerIds',
    coalesce((SELECT json_object_agg(p.provider, p.subject) FROM signin_providers p WHERE p.uid = s.uid), '{}'))
  FROM signin_sessions s WHERE s.token_hash = signin_token_hash(p_token) AND s.expires_at > now() $$;

CREATE OR REPLACE FUNCTION @S@.signin_bind(p_token text) RETURNS text LANGUAGE plpgsql SECURITY DEFINER
SET search_path = @S@, pg_temp AS $$
DECLARE session_row record;
BEGIN
  SELECT id, uid INTO session_row FROM signin_sessions
    WHERE token_hash = signin_token_hash(p_token) AND expires_at > now();
  IF NOT FOUND THEN RAISE EXCEPTION 'no valid sign-in session' USING ERRCODE = '28000'; END IF;
  -- A connection acts only for the account whose own login role it is.
  IF NOT EXISTS (SELECT 1 FROM signin_login_roles WHERE uid = session_row.uid AND role = session_user) THEN
    RAISE EXCEPTION 'the session belongs to another account than this connection''s' USING ERRCODE = '28000';
  END IF;
  DELETE FROM signin_bindings WHERE pid = pg_backend_pid();
  INSERT INTO signin_bindings (pid, backend_start, uid, session_id)
    SELECT pg_backend_pid(), a.backend_start, session_row.uid, session_row.id
    FROM pg_stat_activity a WHERE a.pid = pg_backend_pid();
  RETURN session_row.uid;
END $$;

CREATE OR REPLACE FUNCTION @S@.signin_unbind() RETURNS void LANGUAGE sql SECURITY DEFINER
SET search_path = @S@, pg_temp AS $$ DELETE FROM signin_bindings WHERE pid = pg_backend_pid() $$;

-- The connection's verified uid while its session lives; checked on every judged request.
CREATE OR REPLACE FUNCTION @S@.signin_bound_uid() RETURNS text LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = @S@, pg_temp AS $$
  SELECT b.uid FROM signin_bindings b
    JOIN pg_stat_activity a ON a.pid = b.pid AND a.backend_start = b.backend_start
    JOIN signin_sessions s ON s.id = b.session_id AND s.expires_at > now()
    JOIN signin_login_roles l ON l.uid = b.uid AND l.role = session_user
  WHERE b.pid = pg_backend_pid() $$;

-- PostgreSQL keeps each change notice until every listener has read it, and a listener reads
-- only between transactions: one held inside a transaction keeps every later notice, and once
-- the queue is full every commit that notifies fails. Past this share of the queue writes send
-- no notice, and the players' connections (the sign-in role's and the accounts') whose
-- transaction has been open longer than the seconds below end.
CREATE OR REPLACE FUNCTION @S@.signin_notice_queue_most() RETURNS double precision LANGUAGE sql IMMUTABLE
AS $$ SELECT 0.5 $$;
CREATE OR REPLACE FUNCTION @S@.signin_notice_holder_seconds() RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT 10 $$;

-- Whether the notice queue is past its share, having ended the connections that may hold it.
CREATE OR REPLACE FUNCTION @S@.signin_notice_queue_crowded() RETURNS boolean LANGUAGE plpgsql VOLATILE
SET search_path = @S@, pg_temp AS $$
BEGIN
  IF pg_notification_queue_usage() < signin_notice_queue_most() THEN RETURN false; END IF;
  PERFORM signin_end_connections(ARRAY(
    SELECT a.pid FROM pg_stat_activity a
    WHERE a.pid <> pg_backend_pid()
      AND a.xact_start < clock_timestamp() - signin_notice_holder_seconds() * interval '1 second'
      AND (a.usename = '@P@' OR a.usename IN (SELECT role FROM signin_login_roles))));
  RETURN true;
END $$;

-- What a change notice names of a written key: any role may listen, the sign-in role with no
-- account too, so only what such a listener could read there itself. A key under a rule that
-- anyone reads, whose path holds no capture, is named whole; any other by its rule's path up to
-- the first capture, or up to the rule's node ("/Data-Users" for every cloud save, "/GiftCode" for
-- every mark of a gift code), so that no account, gift code or room is named: the listeners re-read
-- what they watch at or below it. A key no rule governs, or too long for a notice, is announced as
-- anything ("").
CREATE OR REPLACE FUNCTION @S@.realtime_announced_key(p_key text) RETURNS text LANGUAGE plpgsql STABLE
SET search_path = @S@, pg_temp AS $$
DECLARE g record := realtime_governing(p_key); names text[] := array_remove(string_to_array(p_key, '/'), '');
  pattern text[]; named integer;
BEGIN
  IF g.rule IS NULL OR octet_length(p_key) > 7900 THEN RETURN ''; END IF;
  pattern := array_remove(string_to_array(g.rule->>'path', '/'), '');
  named := coalesce((SELECT min(t.at) - 1 FROM unnest(pattern) WITH ORDINALITY AS t(name, at) WHERE strpos(t.name, '$') > 0),
                    CASE WHEN g.rule->>'read' = 'anyone' THEN coalesce(array_length(names, 1), 0)
                         ELSE coalesce(array_length(pattern, 1), 0) END);
  RETURN CASE WHEN named > 0 THEN '/' || array_to_string(names[1:named], '/') ELSE '' END;
END $$;

-- A write's change notice: only a hint, which the listeners check by reading, so it is dropped
-- rather than fail the write while the queue is crowded. A player's names only a node its own
-- transaction wrote at or below (as the game announces each write), so no made-up text reaches
-- the listeners; any other is dropped too.
CREATE OR REPLACE FUNCTION @S@.realtime_announce(p_key text) RETURNS void LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = @S@, pg_temp AS $$
BEGIN
  IF realtime_judged() AND NOT (p_key ~ '^(/[^/]+)+$' AND EXISTS (
       SELECT 1 FROM realtime_changes c
       WHERE c.tx = txid_current() AND (c.key = p_key OR (c.key >= p_key || '/' AND c.key < p_key || '0')))) THEN
    RETURN;
  END IF;
  IF NOT signin_notice_queue_crowded() THEN
    PERFORM pg_notify('realtime_nodes_changed', realtime_announced_key(p_key));
  END IF;
END $$;
)sql";

// The sign-in role @R@ calls the sign-in functions only; the accounts' login roles, members of
// the role @A@, call the data functions (and bind their connections to their own sessions).
constexpr const char* kRolesAndGrants = R"sql(
DO $$ BEGIN CREATE ROLE @R@ LOGIN;
EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL; END $$;
-- Every client signs in through the one sign-in role: without a limit of its own, one client
-- could take every connection of the server. An unlimited role gets a quarter of them (an
-- operator sets another with ALTER ROLE ... CONNECTION LIMIT, which installs keep).
DO $$ BEGIN
  IF (SELECT rolconnlimit FROM pg_roles WHERE rolname = '@P@') < 0 THEN
    EXECUTE format('ALTER ROLE %I CONNECTION LIMIT %s', '@P@', greatest(current_setting('max_connections')::integer / 4, 4));
  END IF;
END $$;
-- The accounts' roles create no temporary tables where the owner owns the database (README:
-- otherwise the operator withdraws them; a superuser's install withdraws the rest below).
DO $$ BEGIN
  IF pg_has_role(current_user, (SELECT datdba FROM pg_database WHERE datname = current_database()), 'USAGE') THEN
    EXECUTE format('REVOKE TEMPORARY ON DATABASE %I FROM PUBLIC', current_database());
  END IF;
END $$;
DO $$ BEGIN CREATE ROLE @A@ NOLOGIN;
EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL; END $$;
REVOKE ALL ON ALL FUNCTIONS IN SCHEMA @S@ FROM PUBLIC;
REVOKE ALL ON ALL FUNCTIONS IN SCHEMA @S@ FROM @R@;
GRANT USAGE ON SCHEMA @S@ TO @R@, @A@;
GRANT EXECUTE ON FUNCTION @S@.signin_anonymously(), @S@.signin_with_provider(text, text, text),
  @S@.signin_link_provider(text, text, text, text), @S@.signin_password_salt(text),
  @S@.signin_with_password(text, text), @S@.signin_link_password(text, text, text, text),
  @S@.signin_unlink(text, text), @S@.signin_load(text), @S@.signin_refresh_session(text),
  @S@.signin_end_session(text), @S@.signin_session_caller(text), @S@.skyfire_schema_version(),
  @S@.realtime_select(text, text, text), @S@.signin_bound_session() TO @R@;
GRANT EXECUTE ON FUNCTION @S@.signin_bound_session(), @S@.signin_bind(text), @S@.signin_unbind(), @S@.signin_bound_uid(),
  @S@.realtime_select(text, text, text), @S@.realtime_delete(text, text, text), @S@.realtime_insert(text, text),
  @S@.realtime_announce(text), @S@.skyfire_schema_version() TO @A@;
)sql";

// The sign-in role's own defaults, put back at every install (the role may change them itself, and
// every client holds its password). A sign-in takes a moment: a connection of the sign-in role
// held longer (busy or idle in a transaction for 10 seconds, idle between queries for 20) is
// ended, so a client must keep querying to keep the role's connections from everyone (README: a
// pooler bounds that). Its sorts' temporary files are bounded as an account's are.
constexpr const char* kSignInRoleDefaults = R"sql(
SELECT @S@.signin_bound_role('@P@', @S@.signin_role_timeout_ms(), @S@.signin_role_timeout_ms(), @S@.signin_role_idle_ms());
-- The accounts' roles whose defaults an older install set (a longer idle transaction, errors
-- still logged where the owner may now keep them out) get the current ones now, not only at
-- their next sign-in.
SELECT @S@.signin_bound_role(l.role, @S@.signin_account_timeout_ms(), @S@.signin_account_idle_in_transaction_ms(),
                             @S@.signin_account_idle_ms())
FROM @S@.signin_login_roles l JOIN pg_roles r ON r.rolname = l.role
LEFT JOIN pg_db_role_setting s ON s.setrole = r.oid AND s.setdatabase = 0
WHERE NOT coalesce('idle_in_transaction_session_timeout=' || @S@.signin_account_idle_in_transaction_ms() || 'ms'
                   = ANY (s.setconfig), false)
   OR @S@.signin_may_set('log_min_messages') AND NOT coalesce('log_min_messages=fatal' = ANY (s.setconfig), false);
)sql";

// What a superuser's install withdraws from PUBLIC in the schema's database, at every install
// (each right only while PUBLIC holds it). Large objects, which a player's role would create and
// keep. Advisory locks: a few thousand held by one connection fill the server's lock table, and
// then no connection of anyone's can start. pg_notify: a player would fill the notice queue (the
// writes announce their changes through realtime_announce). pg_logical_emit_message: hundreds of
// megabytes of write-ahead log a second from one connection. txid_current and pg_current_xact_id:
// one connection burns a hundred thousand transaction ids a second, pressing the server towards
// its id wraparound (the data functions take theirs as the owner). And what lets one session of a role
// read or end another's: every sign-in runs as the one sign-in role, whose sessions would see each
// other's client addresses and queries and could cancel or end each other, and the lock table
// (pg_locks, pg_lock_status, pg_blocking_pids), which names every session's process and the rows
// and relations it holds or waits for; the schema's functions
// (run as their owner) keep what they use.
constexpr const char* kPublicWithdrawals = R"sql(
DO $$
DECLARE withdrawn regprocedure; keeper regrole; parameter text;
BEGIN
  IF NOT (SELECT rolsuper FROM pg_roles WHERE rolname = current_user) THEN RETURN; END IF;
  FOR withdrawn IN SELECT p.oid::regprocedure FROM pg_proc p
                   WHERE p.pronamespace = 'pg_catalog'::regnamespace
                     AND (p.proname ~ '^(pg_(try_)?advisory_|pg_logical_emit_message$|pg_stat_get_backend_|txid_current$|pg_current_xact_id$)'
                          OR p.proname IN ('lo_create', 'lo_creat', 'lo_from_bytea', 'pg_notify', 'pg_stat_get_activity',
                                           'pg_cancel_backend', 'pg_terminate_backend', 'pg_lock_status', 'pg_blocking_pids',
                                           'pg_safe_snapshot_blocking_pids', 'pg_isolation_test_session_is_blocked'))
                     AND has_function_privilege('public', p.oid, 'EXECUTE') LOOP
    EXECUTE format('REVOKE EXECUTE ON FUNCTION %s FROM PUBLIC', withdrawn);
  END LOOP;
  -- The lock table names every session's process and what it holds or waits for.
  IF has_table_privilege('public', 'pg_catalog.pg_locks', 'SELECT') THEN
    REVOKE SELECT ON pg_catalog.pg_locks FROM PUBLIC;
  END IF;
  -- Without a procedural language of its own, a player runs no DO block (each raising log lines of
  -- its choosing, as many as a statement's time allows); the owner keeps it for its functions.
  IF has_language_privilege('public', 'plpgsql', 'USAGE') THEN
    REVOKE USAGE ON LANGUAGE plpgsql FROM PUBLIC;
  END IF;
  FOR keeper IN SELECT DISTINCT o.owner FROM (
                  SELECT nspowner::regrole FROM pg_namespace WHERE nspname = current_schema()
                  UNION SELECT proowner::regrole FROM pg_proc WHERE proname = 'signin_end_connections'
                    AND pronamespace = (SELECT oid FROM pg_namespace WHERE nspname = current_schema())
                ) AS o(owner) LOOP
    FOR withdrawn IN SELECT p.oid::regprocedure FROM pg_proc p
                     WHERE p.pronamespace = 'pg_catalog'::regnamespace
                       AND p.proname IN ('pg_stat_get_activity', 'pg_terminate_backend', 'pg_notify', 'pg_advisory_xact_lock',
                                         'txid_current')
                       AND NOT has_function_privilege(keeper, p.oid, 'EXECUTE') LOOP
      EXECUTE format('GRANT EXECUTE ON FUNCTION %s TO %s', withdrawn, keeper);
    END LOOP;
    IF NOT has_language_privilege(keeper, 'plpgsql', 'USAGE') THEN
      EXECUTE format('GRANT USAGE ON LANGUAGE plpgsql TO %s', keeper);
    END IF;
    -- What the log keeps of the players' sessions, which the owner sets on their roles
    -- (signin_bound_role); before PostgreSQL 15 only a superuser owner may.
    IF current_setting('server_version_num')::integer >= 150000 THEN
      FOREACH parameter IN ARRAY ARRAY['log_min_messages', 'log_min_error_statement'] LOOP
        EXECUTE format('GRANT SET ON PARAMETER %s TO %s', parameter, keeper);
      END LOOP;
    END IF;
  END LOOP;
END $$;
)sql";

}  // namespace

// The text can be run again on an installed schema: tables, columns and secrets are added only
// where absent, so the "salts" and "tries" secrets keep their first values, while functions are
// replaced. Order inside it matters. With PostgreSQL's default check_function_bodies, a LANGUAGE
// sql body is checked when it is created, so whatever it names must stand above it. A plpgsql body
// finds its names when it runs, which is why signin_open_session may call signin_count_in_window
// from further down, and why signin_require_bounded_session may call realtime_judged, which this
// text does not create.
std::string SigninSchemaSql() {
  // Works on a copy, so the constant keeps its marks and each call starts afresh. Only the
  // millisecond marks are filled in here: @S@, @P@, @G@ and @K@ are still in the result, which
  // PostgreSQL cannot run until the caller has replaced them. What replaces them must suit where
  // they stand. @S@ is used as a bare identifier and also inside the format() patterns that make
  // the try sequences, @P@ and @G@ stand inside quoted literals as plain role names, and @K@
  // stands inside the bracket of a regular expression.
  std::string sql = kSigninSchema;
  // Each mark becomes the body of a one-line SQL function: a bound of 10000 for @RoleStatementMs@
  // makes signin_role_timeout_ms return 10000, and signin_overdue_signin_connections then counts a
  // busy connection as overdue after 11000 ms. A bound must be at least 1, because
  // signin_require_bounded_session tests BETWEEN 1 AND the bound, and 0 would refuse every judged
  // session. It must fit an SQL integer, the account statement bound even when tripled by
  // signin_account_transaction_ms. The "@" at both ends keeps one mark from matching inside
  // another, so the order of the pairs is free, and the digits put in hold no "$" that
  // regex_replace would interpret.
  for (const auto& [mark, ms] : {std::pair{"@RoleStatementMs@", kSignInRoleBounds.statementMs},
                                 std::pair{"@RoleIdleMs@", kSignInRoleBounds.idleMs},
                                 std::pair{"@AccountStatementMs@", kAccountBounds.statementMs},
                                 std::pair{"@AccountIdleInTransactionMs@", kAccountBounds.idleInTransactionMs},
                                 std::pair{"@AccountIdleMs@", kAccountBounds.idleMs}})
    sql = std::regex_replace(sql, std::regex(mark), std::to_string(ms));
  // Running this text drops and creates again some functions the sign-in role calls,
  // signin_with_provider and signin_link_provider among them, and a dropped function takes its
  // grants with it. PostgreSQL also lets PUBLIC execute a newly created function. So
  // RolesAndGrantsSql has to run after this text at every install or upgrade, not only at the
  // first: without it the sign-in role could be refused those calls, while PUBLIC would hold
  // EXECUTE on the new functions.
  return sql;
}

// Still holds the marks @S@, @R@, @P@ and @A@, and points to static text the caller must not free.
// It must run once the realtime_* functions and skyfire_schema_version exist too, since a GRANT on
// an absent function fails. Roles belong to the whole server, so one that another database's
// install already made is accepted. The blanket REVOKE covers PUBLIC and @R@ but not @A@: a
// function taken off the @A@ list needs a REVOKE of its own on an installed schema. With
// max_connections at 100, an unlimited sign-in role gets 25 connections, beside the 50 at which
// signin_make_room starts to hold the accounts' roles.
const char* RolesAndGrantsSql() { return kRolesAndGrants; }

// Needs the schema's functions and the sign-in role to exist, and still holds @S@ and @P@. The
// second SELECT finds outdated account roles by comparing stored settings as text, so it depends
// on signin_bound_role writing the value with "ms": if the idle-in-transaction bound goes from
// 5000 to 3000, a role storing "5000ms" does not match "3000ms" and is set again. A role with no
// stored settings gives null, which coalesce turns into a mismatch. A change of the statement or
// idle bound alone is not noticed here; it reaches such a role at its next sign-in or refresh,
// through signin_grant_login. Open sessions keep their settings.
const char* SignInRoleDefaultsSql() { return kSignInRoleDefaults; }

// Holds no marks: it finds the schema through current_schema(), so the connection must already
// have the installed schema first in its search path, and signin_end_connections must exist for
// its owner to be found. For a role that is no superuser it does nothing. The withdrawals come
// before the grants on purpose, since an owner that held a right only through PUBLIC shows as
// lacking it only afterwards; the other way round nothing would be granted back. A schema function
// that starts to use another withdrawn function needs that name in the inner grant list, or it
// fails under an owner that is no superuser.
const char* PublicWithdrawalsSql() { return kPublicWithdrawals; }

// Stores the key under the name "providers", where signin_asserted_subject looks it up. The signer
// of the assertions has to key its HMAC-SHA-256 with the same 32 raw bytes, not with their hex
// text, and sign the provider, the player's id, the expiry and the nonce joined by line feeds.
// Until a key is stored, signin_with_provider and signin_link_provider raise an error for the
// providers that use assertions, while anonymous and password sign-ins work without one. The
// connection must be one that may install the schema and write signin_secrets.
void InstallProviderAssertionKey(pg_conn* db, const std::string& keyHex) {
  // Checked before anything reaches the server, so a mistyped key changes nothing there.
  // regex_match has to match the whole text: 63 digits, a "0x" in front or a line feed left over
  // from reading a file are all refused. The server's decode() would be less strict, as it takes
  // any even run of hex digits and skips white space, so "abcd" would be stored as a key of two
  // bytes. Upper and lower case digits give the same key.
  if (!std::regex_match(keyHex, std::regex("[0-9a-fA-F]{64}"))) throw DatabaseError("a provider key is 64 hex digits");
  // Makes sure signin_secrets exists before the insert, so a key can be installed on a database
  // that has had no install yet. A connection that may not install the schema gets its
  // DatabaseError here, and the stored key stays as it was.
  EnsureSharedSchema(db);
  // Installing a second key replaces the first, unlike the schema's own secrets, which are
  // inserted with DO NOTHING and so survive upgrades. signin_asserted_subject reads the key at
  // each call, so once the change is committed an assertion signed with the old key is refused as
  // not valid, even before its expiry. Sessions already open go on, because they rest on their
  // token's hash and not on this key. The key travels as the parameter $1 and is not part of the
  // statement's text. The INSERT lists no columns, so it relies on the table's order of name, then
  // secret.
  RunStatement(db,
               "INSERT INTO signin_secrets VALUES ('providers', decode($1, 'hex')) "
               "ON CONFLICT (name) DO UPDATE SET secret = EXCLUDED.secret",
               {&keyHex});
}

// Gives back how many entries of signin_login_roles were removed and, for each role that could not
// be dropped, its name with the reason. An account that still exists loses its role only a day
// after the stored valid_until, and signing out early does not shorten that: a role last granted
// at 12:00 with a one-hour session and signed out at 12:10 can go after 13:00 the next day. A
// deleted account's role can go at once. Each role is tried in a block of its own, so one failure
// undoes only that role's steps, and its entry stays for the next run to try again.
PrunedLoginRoles PruneLoginRoles(pg_conn* db) {
  // signin_prune_login_roles must be there with the two result columns read below. An older
  // install may have it with another result, which the schema text handles by dropping the
  // function before creating it, so bringing the schema up to date comes first. It also turns
  // away, with a DatabaseError, a connection that may not install the schema, before any role is
  // touched.
  EnsureSharedSchema(db);
  // Called in FROM, the function runs once and gives both columns in a single row; it returns no
  // set, so row 0 is there even when nothing was pruned. The list is turned into JSON because its
  // entries hold server messages, whose commas, quotes and braces would have to be unescaped from
  // PostgreSQL's own array text. The function starts the list as an empty array, not as null, so
  // with no role kept the column reads "[]" and still parses.
  const PostgresRows pruned = RunStatement(db, "SELECT dropped, array_to_json(kept) FROM signin_prune_login_roles()");
  // Column 0 is the count in decimal, an SQL integer and so within the range of stoi, and column 1
  // is the JSON array of kept roles. With three roles due and one of them owning something in
  // another database, the row holds 2 and a one-element array such as ["role: message (detail)"],
  // which become the number 2 and a vector of one string. An entry whose role had already gone
  // from the server is removed as well and counts as dropped, so the number may exceed the DROP
  // ROLE statements that were run.
  return {std::stoi(pruned.Text(0, 0)), Json::parse(pruned.Text(0, 1)).get<std::vector<std::string>>()};
}

}  // namespace engine::database
