#include "engine/services/database/PostgresSchema.h"

#include <libpq-fe.h>

#include "engine/services/database/PostgresStatement.h"

namespace engine::database {
namespace {

constexpr int kSchemaVersion = 1;

// @S@ stands for the schema's quoted name: every function runs with a fixed search path
// (the schema, then pg_temp last), so nothing a player creates can stand in for a table.
constexpr const char* kInstall = R"sql(
CREATE TABLE IF NOT EXISTS @S@.realtime_nodes (key text COLLATE "C" PRIMARY KEY, value text NOT NULL);
CREATE TABLE IF NOT EXISTS @S@.signin_users (
  uid text PRIMARY KEY, display_name text NOT NULL DEFAULT '', email text UNIQUE,
  password_salt bytea, password_check bytea);
CREATE TABLE IF NOT EXISTS @S@.signin_providers (
  provider text NOT NULL, subject text NOT NULL,
  uid text NOT NULL REFERENCES @S@.signin_users ON DELETE CASCADE,
  PRIMARY KEY (provider, subject), UNIQUE (uid, provider));
CREATE TABLE IF NOT EXISTS @S@.signin_sessions (
  token_hash bytea PRIMARY KEY, uid text NOT NULL REFERENCES @S@.signin_users ON DELETE CASCADE);
CREATE TABLE IF NOT EXISTS @S@.signin_bindings (pid integer PRIMARY KEY, backend_start timestamptz NOT NULL, uid text NOT NULL);
REVOKE ALL ON @S@.realtime_nodes, @S@.signin_users, @S@.signin_providers, @S@.signin_sessions, @S@.signin_bindings FROM PUBLIC;

CREATE OR REPLACE FUNCTION @S@.signin_user_json(p_uid text) RETURNS json LANGUAGE sql STABLE
SET search_path = @S@, pg_temp AS $$
  SELECT json_build_object('uid', u.uid, 'displayName', u.display_name, 'email', coalesce(u.email, ''),
    'providers', coalesce((SELECT json_agg(p.provider ORDER BY p.provider) FROM signin_providers p WHERE p.uid = u.uid), '[]'))
  FROM signin_users u WHERE u.uid = p_uid $$;

CREATE OR REPLACE FUNCTION @S@.signin_token_hash(p_token text) RETURNS bytea LANGUAGE sql IMMUTABLE
AS $$ SELECT sha256(convert_to(p_token, 'UTF8')) $$;

CREATE OR REPLACE FUNCTION @S@.signin_open_session(p_uid text) RETURNS json LANGUAGE plpgsql
SET search_path = @S@, pg_temp AS $$
DECLARE token text := replace(gen_random_uuid()::text || gen_random_uuid()::text, '-', '');
BEGIN
  INSERT INTO signin_sessions VALUES (signin_token_hash(token), p_uid);
  RETURN json_build_object('user', signin_user_json(p_uid), 'token', token);
END $$;

CREATE OR REPLACE FUNCTION @S@.signin_session_uid(p_token text) RETURNS text LANGUAGE plpgsql
SET search_path = @S@, pg_temp AS $$
DECLARE who text;
BEGIN
  SELECT uid INTO who FROM signin_sessions WHERE token_hash = signin_token_hash(p_token);
  IF who IS NULL THEN RAISE EXCEPTION 'no valid sign-in session' USING ERRCODE = '28000'; END IF;
  RETURN who;
END $$;

CREATE OR REPLACE FUNCTION @S@.signin_new_user(p_display_name text) RETURNS text LANGUAGE plpgsql
SET search_path = @S@, pg_temp AS $$
DECLARE made text := replace(gen_random_uuid()::text, '-', '');
BEGIN
  INSERT INTO signin_users (uid, display_name) VALUES (made, p_display_name);
  RETURN made;
END $$;

CREATE OR REPLACE FUNCTION @S@.signin_anonymously() RETURNS json LANGUAGE sql SECURITY DEFINER
SET search_path = @S@, pg_temp AS $$ SELECT signin_open_session(signin_new_user('')) $$;

CREATE OR REPLACE FUNCTION @S@.signin_with_provider(p_provider text, p_subject text, p_display_name text)
RETURNS json LANGUAGE plpgsql SECURITY DEFINER SET search_path = @S@, pg_temp AS $$
DECLARE who text;
BEGIN
  SELECT uid INTO who FROM signin_providers WHERE provider = p_provider AND subject = p_subject;
  IF who IS NULL THEN
    who := signin_new_user(p_display_name);
    INSERT INTO signin_providers VALUES (p_provider, p_subject, who);
  END IF;
  RETURN signin_open_session(who);
END $$;

CREATE OR REPLACE FUNCTION @S@.signin_link_provider(p_token text, p_provider text, p_subject text, p_display_name text)
RETURNS json LANGUAGE plpgsql SECURITY DEFINER SET search_path = @S@, pg_temp AS $$
DECLARE me text := signin_session_uid(p_token); owner text;
BEGIN
  SELECT uid INTO owner FROM signin_providers WHERE provider = p_provider AND subject = p_subject;
  IF owner IS NOT NULL AND owner <> me THEN
    RAISE EXCEPTION 'the credential belongs to another account' USING ERRCODE = 'P0001';
  END IF;
  IF owner IS NULL THEN
    IF EXISTS (SELECT 1 FROM signin_providers WHERE uid = me AND provider = p_provider) THEN
      RAISE EXCEPTION 'another account of this provider is already linked' USING ERRCODE = 'P0001';
    END IF;
    INSERT INTO signin_providers VALUES (p_provider, p_subject, me);
    UPDATE signin_users SET display_name = p_display_name WHERE uid = me AND display_name = '';
  END IF;
  RETURN json_build_object('user', signin_user_json(me));
END $$;

CREATE OR REPLACE FUNCTION @S@.signin_password_salt(p_email text) RETURNS text LANGUAGE sql SECURITY DEFINER
SET search_path = @S@, pg_temp AS $$ SELECT encode(password_salt, 'hex') FROM signin_users WHERE email = lower(p_email) $$;

CREATE OR REPLACE FUNCTION @S@.signin_with_password(p_email text, p_key text) RETURNS json LANGUAGE plpgsql
SECURITY DEFINER SET search_path = @S@, pg_temp AS $$
DECLARE who text; expected bytea;
BEGIN
  SELECT uid, password_check INTO who, expected FROM signin_users WHERE email = lower(p_email);
  IF who IS NULL OR expected IS NULL OR expected <> sha256(decode(p_key, 'hex')) THEN
    RAISE EXCEPTION 'wrong e-mail or password' USING ERRCODE = '28P01';
  END IF;
  RETURN signin_open_session(who);
END $$;

CREATE OR REPLACE FUNCTION @S@.signin_link_password(p_token text, p_email text, p_salt text, p_key text)
RETURNS json LANGUAGE plpgsql SECURITY DEFINER SET search_path = @S@, pg_temp AS $$
DECLARE me text := signin_session_uid(p_token);
BEGIN
  IF EXISTS (SELECT 1 FROM signin_users WHERE email = lower(p_email) AND uid <> me) THEN
    RAISE EXCEPTION 'the e-mail belongs to another account' USING ERRCODE = 'P0001';
  END IF;
  UPDATE signin_users SET email = lower(p_email), password_salt = decode(p_salt, 'hex'),
    password_check = sha256(decode(p_key, 'hex')) WHERE uid = me;
  INSERT INTO signin_providers VALUES ('password', lower(p_email), me)
    ON CONFLICT (uid, provider) DO UPDATE SET subject = EXCLUDED.subject;
  RETURN json_build_object('user', signin_user_json(me));
END $$;

CREATE OR REPLACE FUNCTION @S@.signin_unlink(p_token text, p_provider text) RETURNS json LANGUAGE plpgsql
SECURITY DEFINER SET search_path = @S@, pg_temp AS $$
DECLARE me text := signin_session_uid(p_token);
BEGIN
  DELETE FROM signin_providers WHERE uid = me AND provider = p_provider;
  IF NOT FOUND THEN RAISE EXCEPTION 'the provider is not linked to this account' USING ERRCODE = 'P0001'; END IF;
  IF p_provider = 'password' THEN
    UPDATE signin_users SET email = NULL, password_salt = NULL, password_check = NULL WHERE uid = me;
  END IF;
  RETURN json_build_object('user', signin_user_json(me));
END $$;

CREATE OR REPLACE FUNCTION @S@.signin_load(p_token text) RETURNS json LANGUAGE sql SECURITY DEFINER
SET search_path = @S@, pg_temp AS $$ SELECT json_build_object('user', signin_user_json(signin_session_uid(p_token))) $$;

CREATE OR REPLACE FUNCTION @S@.signin_end_session(p_token text) RETURNS void LANGUAGE sql SECURITY DEFINER
SET search_path = @S@, pg_temp AS $$ DELETE FROM signin_sessions WHERE token_hash = signin_token_hash(p_token) $$;

CREATE OR REPLACE FUNCTION @S@.signin_session_owner(p_token text) RETURNS text LANGUAGE sql SECURITY DEFINER
SET search_path = @S@, pg_temp AS $$ SELECT uid FROM signin_sessions WHERE token_hash = signin_token_hash(p_token) $$;

CREATE OR REPLACE FUNCTION @S@.signin_bind(p_token text) RETURNS text LANGUAGE plpgsql SECURITY DEFINER
SET search_path = @S@, pg_temp AS $$
DECLARE me text := signin_session_uid(p_token);
BEGIN
  DELETE FROM signin_bindings WHERE pid = pg_backend_pid();
  INSERT INTO signin_bindings
    SELECT pg_backend_pid(), a.backend_start, me FROM pg_stat_activity a WHERE a.pid = pg_backend_pid();
  RETURN me;
END $$;

CREATE OR REPLACE FUNCTION @S@.signin_unbind() RETURNS void LANGUAGE sql SECURITY DEFINER
SET search_path = @S@, pg_temp AS $$ DELETE FROM signin_bindings WHERE pid = pg_backend_pid() $$;

CREATE OR REPLACE FUNCTION @S@.signin_bound_uid() RETURNS text LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = @S@, pg_temp AS $$
  SELECT b.uid FROM signin_bindings b JOIN pg_stat_activity a ON a.pid = b.pid AND a.backend_start = b.backend_start
  WHERE b.pid = pg_backend_pid() $$;

CREATE OR REPLACE FUNCTION @S@.realtime_select(p_key text, p_below text, p_after text)
RETURNS TABLE (key text, value text) LANGUAGE sql STABLE SECURITY DEFINER SET search_path = @S@, pg_temp AS $$
  SELECT n.key, n.value FROM realtime_nodes n WHERE n.key = p_key OR (n.key >= p_below AND n.key < p_after) $$;

CREATE OR REPLACE FUNCTION @S@.realtime_delete(p_key text, p_below text, p_after text) RETURNS void
LANGUAGE sql SECURITY DEFINER SET search_path = @S@, pg_temp AS $$
  DELETE FROM realtime_nodes n WHERE n.key = p_key OR (n.key >= p_below AND n.key < p_after) $$;

CREATE OR REPLACE FUNCTION @S@.realtime_insert(p_key text, p_value text) RETURNS void
LANGUAGE sql SECURITY DEFINER SET search_path = @S@, pg_temp AS $$
  INSERT INTO realtime_nodes (key, value) VALUES (p_key, p_value) $$;

CREATE OR REPLACE FUNCTION @S@.skyfire_schema_version() RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT @V@ $$;

DO $$ BEGIN CREATE ROLE @R@ LOGIN;
EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL; END $$;
REVOKE ALL ON ALL FUNCTIONS IN SCHEMA @S@ FROM PUBLIC;
GRANT USAGE ON SCHEMA @S@ TO @R@;
GRANT EXECUTE ON FUNCTION @S@.signin_anonymously(), @S@.signin_with_provider(text, text, text),
  @S@.signin_link_provider(text, text, text, text), @S@.signin_password_salt(text),
  @S@.signin_with_password(text, text), @S@.signin_link_password(text, text, text, text),
  @S@.signin_unlink(text, text), @S@.signin_load(text), @S@.signin_end_session(text), @S@.signin_session_owner(text),
  @S@.signin_bind(text), @S@.signin_unbind(), @S@.signin_bound_uid(),
  @S@.realtime_select(text, text, text), @S@.realtime_delete(text, text, text), @S@.realtime_insert(text, text),
  @S@.skyfire_schema_version() TO @R@;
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
  std::string install = Replaced(kInstall, "@S@", QuotedIdentifier(db, schema.Text(0, 0)));
  install = Replaced(std::move(install), "@R@", QuotedIdentifier(db, kPlayerRole));
  install = Replaced(std::move(install), "@V@", std::to_string(kSchemaVersion));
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

pg_conn* ConnectToSharedServer(const std::string& connection) {
  pg_conn* db = PQconnectdb(connection.c_str());
  if (PQstatus(db) != CONNECTION_OK) {
    const std::string reason = PQerrorMessage(db);
    PQfinish(db);
    throw DatabaseError("cannot connect to the database server: " + reason);
  }
  PQsetNoticeProcessor(db, [](void*, const char*) {}, nullptr);
  try {
    EnsureSharedSchema(db);
  } catch (...) {
    PQfinish(db);
    throw;
  }
  return db;
}

}  // namespace engine::database
