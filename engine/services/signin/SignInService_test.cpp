// The sign-in service over both account stores: the embedded one in the data directory
// and the shared PostgreSQL server (the test server of scripts/pg-test-server).
#include "engine/services/signin/SignInService.h"

#include <libpq-fe.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/services/database/PostgresSchema.h"
#include "engine/services/signin/SignInTesting_test.h"

namespace engine::signin {
namespace {

using testing::Instant;
using testing::RawConnection;
using testing::SignInAccounts;

using database::testing::StorageNames;
using database::testing::Storages;

// Registers the storages, so each TYPED_TEST below runs once per type in Storages. The tests reach
// fixture members through this-> because the fixture is a template base whose names are not looked
// up otherwise.
TYPED_TEST_SUITE(SignInAccounts, Storages, StorageNames);

TYPED_TEST(SignInAccounts, LinkingKeepsTheAnonymousUidAndTheProviderFindsItAgain) {
  SignInService& phone = this->NewService();
  const SignInUser anonymous = this->Signed(phone.SignInAnonymously());
  EXPECT_TRUE(anonymous.IsAnonymous());
  const SignInUser linked = this->Signed(phone.LinkWithCredential(this->GamesPlayer("g-1")));
  EXPECT_EQ(linked.uid, anonymous.uid);
  EXPECT_EQ(linked.providers, std::vector<std::string>{std::string(Providers::GamesService)});
  EXPECT_EQ(linked.displayName, "Pilot g-1");
  // Compares the whole user, not just the uid: the service must have stored what the link
  // returned.
  EXPECT_EQ(phone.CurrentUser(), linked);

  // A new service starts with no session, so it can find the old uid only through the accounts in
  // the storage. The g-2 sign-in is the counter-check: another player id must lead to another
  // account.
  SignInService& restarted = this->NewService();
  EXPECT_EQ(this->Signed(restarted.SignInWithCredential(this->GamesPlayer("g-1"))).uid, anonymous.uid);
  EXPECT_NE(this->Signed(this->NewService().SignInWithCredential(this->GamesPlayer("g-2"))).uid, anonymous.uid);
}

// The storage learns from a session its account and the ids it proved at its providers,
// as they are linked and unlinked.
TYPED_TEST(SignInAccounts, TheVerifierGivesTheSessionsAccountWithItsLinkedProviderIds) {
  SignInService& phone = this->NewService();
  // Taken before anyone signs in, which works because the verifier holds the directory and looks
  // up the token it is given at each call.
  const database::SessionVerifier verify = phone.Verifier();
  const std::string uid = this->Signed(phone.SignInAnonymously()).uid;
  // Linking and unlinking replace the user but keep the token, so this one string serves all the
  // checks. Its identity goes from no provider ids to g-5 and back to none, which shows that the
  // ids are read at the time of the check and not fixed at sign-in.
  const std::string token = phone.CurrentCaller().sessionToken;
  EXPECT_EQ(verify(token), (database::CallerIdentity{uid, {}}));
  this->Signed(phone.LinkWithCredential(this->GamesPlayer("g-5")));
  EXPECT_EQ(verify(token), (database::CallerIdentity{uid, {{std::string(Providers::GamesService), "g-5"}}}));
  this->Signed(phone.Unlink(std::string(Providers::GamesService)));
  EXPECT_EQ(verify(token), (database::CallerIdentity{uid, {}}));
  EXPECT_EQ(verify("made-up-token"), std::nullopt);
}

TYPED_TEST(SignInAccounts, ACredentialOfAnotherUserCannotBeLinked) {
  // Signing in with an unknown credential creates the account that owns g-7, so the later link has
  // an owner to collide with.
  const SignInUser owner = this->Signed(this->NewService().SignInWithCredential(this->GamesPlayer("g-7")));
  SignInService& other = this->NewService();
  const SignInUser anonymous = this->Signed(other.SignInAnonymously());
  const auto refused = this->Settle(other.LinkWithCredential(this->GamesPlayer("g-7")));
  EXPECT_TRUE(refused.IsFaulted());
  // Checks the reason as well as the fault, so a link that failed for some other cause, such as a
  // missing session, would not pass.
  EXPECT_NE(refused.Error().find("another account"), std::string::npos) << refused.Error();
  // No fallback to signing in as the owner.
  EXPECT_EQ(other.CurrentUser()->uid, anonymous.uid);
  // Without this the check before it would prove little: if both services had the same uid, a
  // fallback to the owner could not be told from staying anonymous.
  EXPECT_NE(owner.uid, anonymous.uid);
  // Here the fault comes from RequireToken, before the directory is asked to link anything.
  EXPECT_TRUE(
      this->Settle(this->NewService().LinkWithCredential(this->GamesPlayer("g-8"))).IsFaulted());  // nobody signed in
}

TYPED_TEST(SignInAccounts, EmailAndPasswordSignInFindsTheLinkedAccount) {
  SignInService& phone = this->NewService();
  const SignInUser user = this->Signed(phone.SignInAnonymously());
  // The address is given in mixed case and expected back in lower case; the sign-in further down
  // uses the lower-case form and must reach the same uid.
  const SignInUser linked =
      this->Signed(phone.LinkWithCredential(Credential::EmailAndPassword("Ace@Example.org", "s3cret!")));
  EXPECT_EQ(linked.email, "ace@example.org");
  EXPECT_TRUE(linked.HasProvider(Providers::Password));
  // SignOut clears the user before it returns, so the next check needs no wait. Ending the session
  // is queued, and runs ahead of the sign-in requested after it.
  phone.SignOut();
  EXPECT_EQ(phone.CurrentUser(), std::nullopt);

  EXPECT_EQ(this->Signed(phone.SignInWithEmailAndPassword("ace@example.org", "s3cret!")).uid, user.uid);
  // Each pair has one wrong half: a known address with a wrong password, then an unknown address
  // with a password that is valid elsewhere. Each try uses a new service, so phone stays signed in
  // for the unlink below.
  for (const auto& [email, password] :
       {std::pair{"ace@example.org", "wrong"}, std::pair{"nobody@example.org", "s3cret!"}})
    EXPECT_TRUE(this->Settle(this->NewService().SignInWithEmailAndPassword(email, password)).IsFaulted()) << email;

  // Removing the only provider turns the account anonymous again while its session goes on. The
  // same address and password, accepted a moment ago, must then be refused.
  const SignInUser unlinked = this->Signed(phone.Unlink(std::string(Providers::Password)));
  EXPECT_TRUE(unlinked.IsAnonymous());
  EXPECT_TRUE(this->Settle(phone.SignInWithEmailAndPassword("ace@example.org", "s3cret!")).IsFaulted());
}

// Requests run in order, so a refresh queued before a reload has run when the reload answers.
TYPED_TEST(SignInAccounts, ALongGameRefreshesItsSessionHalfwayThroughItsLife) {
  SignInService& phone = this->NewService();
  this->Signed(phone.SignInAnonymously());
  const std::string first = phone.CurrentCaller().sessionToken;
  // Taken after the sign-in, so the session's due time is no later than this moment plus half its
  // life. Passing made-up times to RefreshWhenDue spares the test a real wait; 29 and 31 minutes
  // lie on either side of the half-life of a one-hour session.
  const auto now = std::chrono::steady_clock::now();
  phone.RefreshWhenDue(now + std::chrono::minutes(29));
  // RefreshWhenDue returns no answer to wait for. The reload queues behind any refresh, so its
  // answer marks the point where the token can be compared.
  this->Signed(phone.Reload());
  EXPECT_EQ(phone.CurrentCaller().sessionToken, first);
  phone.RefreshWhenDue(now + std::chrono::minutes(31));
  this->Signed(phone.Reload());
  const std::string second = phone.CurrentCaller().sessionToken;
  EXPECT_NE(second, first);
  // The new token must be one the directory knows, and must still stand for the same user.
  EXPECT_EQ(phone.Verifier()(second)->userId, phone.CurrentUser()->uid);
  // With a one-hour life the first token was due by this time, so a due time left unchanged would
  // cause another refresh here. The second token was issued after now was read, which puts its own
  // due time past now plus 30 minutes.
  phone.RefreshWhenDue(now + std::chrono::minutes(30));  // the new token's half-life lies ahead
  this->Signed(phone.Reload());
  EXPECT_EQ(phone.CurrentCaller().sessionToken, second);
}

TYPED_TEST(SignInAccounts, AnswersAndNoticesReachTheMainThreadOnceInOrder) {
  SignInService& phone = this->NewService();
  const auto mainThread = std::this_thread::get_id();
  std::vector<std::string> heard;
  // The listener reads the user when it runs, not when the change happened. The sign-in notice
  // must therefore be pumped before SignOut is called, or it would be heard as a sign-out.
  phone.AddStateListener([&] {
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    heard.push_back(phone.CurrentUser() ? "signed in" : "signed out");
  });
  std::vector<std::string> answers;
  // Both requests are queued before the main thread pumps anything, so the order of the answers
  // comes from the service and not from the test waiting in between.
  auto first = phone.SignInAnonymously();
  auto second = phone.Reload();
  first.Then([&](const SignInService::Answer& done) {
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    answers.push_back("first " + done.Result().uid);
  });
  second.Then([&](const SignInService::Answer& done) { answers.push_back("second " + done.Result().uid); });
  // Pumping runs the continuations on this thread. The sign-in notice was posted before the first
  // request finished, so it has been heard as well once both answers are in.
  ASSERT_TRUE(this->PumpUntil([&] { return answers.size() == 2; }));
  const std::string uid = phone.CurrentUser()->uid;
  EXPECT_EQ(answers, (std::vector<std::string>{"first " + uid, "second " + uid}));
  phone.SignOut();
  // SignOut posts its notice before returning, so there is nothing to wait for; the call is made
  // for the pumping alone.
  this->PumpUntil([] { return true; });
  // Two entries for three requests and a sign-out's worth of changes: the reload keeps the same
  // user and adds no notice.
  EXPECT_EQ(heard, (std::vector<std::string>{"signed in", "signed out"}));
}

TYPED_TEST(SignInAccounts, TheSettingsMakeRequestsFailOrCancel) {
  // One flag at a time, on fresh settings, because cancel is tested first and would hide fail if
  // both were set.
  for (const char* setting : {"fail", "cancel"}) {
    StandInSettings settings = Instant();
    settings.Set("signin", setting, true);
    SignInService& broken = this->NewService(settings);
    const auto answer = this->Settle(broken.SignInAnonymously());
    EXPECT_EQ(answer.Status(),
              std::string(setting) == "fail" ? database::TaskStatus::Faulted : database::TaskStatus::Canceled);
    // Neither flag lets the work start, so no session can have been opened.
    EXPECT_EQ(broken.CurrentUser(), std::nullopt);
  }
}

// The database accepts the signed-in user's id only with that user's own session.
TYPED_TEST(SignInAccounts, TheDatabaseKnowsOnlyTheUidTheSessionProves) {
  SignInService& phone = this->NewService();
  database::DatabaseSettings settings = this->storage_->Settings();
  // Lets the database ask this service's directory whose token a request carries, instead of
  // trusting the uid beside it.
  settings.verifySession = phone.Verifier();
  // On the shared server a signed-in client connects as its account's role, which the rules judge.
  if constexpr (std::is_same_v<TypeParam, database::testing::PostgresStorage>)
    database::InstallDatabaseRules(this->storage_->Operator().get(), database::testing::GameDatabaseRules().dump());
  // The fixture's list owns the client through a pointer, so this reference stays valid when more
  // clients are added.
  database::Client& db = *this->clients_.emplace_back(
      std::make_unique<database::Client>(database::OpenBackend(settings), this->mainThread_));
  // Must be set before the sign-in: the listener is told only when the session changes, so one set
  // later would leave the client without a caller until the next change.
  phone.SetSessionListener([&](const database::Caller& caller) { db.SetCaller(caller); });
  const SignInUser mine = this->Signed(phone.SignInAnonymously());
  this->Await(db.Ref("Data-Users/" + mine.uid).SetRawJson("{\"coins\":5}"));

  const SignInUser theirs = this->Signed(this->NewService().SignInAnonymously());
  // Mixes a real uid with the session of someone else. Both halves exist, so the refusal can come
  // only from comparing them.
  db.SetCaller({theirs.uid, phone.CurrentCaller().sessionToken, phone.CurrentCaller().login});
  EXPECT_TRUE(this->Settle(db.Ref("Data-Users/" + theirs.uid).SetRawJson("{\"coins\":9}")).IsFaulted());
  // Reads through a separate client, so the values come from the storage: the first write is
  // there, and the refused one left nothing behind.
  database::Client& readBack = this->NewClient();
  EXPECT_EQ(this->ValueAt(readBack, "Data-Users/" + mine.uid + "/coins"), 5);
  EXPECT_EQ(this->ValueAt(readBack, "Data-Users/" + theirs.uid), nullptr);
}

// On the shared server an account's login role proves who it is with a session token; it
// cannot read the accounts, write a binding of its own or claim a uid the token does not prove.
using SignInSharedServer = SignInAccounts<database::testing::PostgresStorage>;

TEST_F(SignInSharedServer, AClientClaimingAnotherUsersIdIsRefusedByTheServer) {
  SignInService& phone = this->NewService();
  const SignInUser mine = this->Signed(phone.SignInAnonymously());
  const SignInUser theirs = this->Signed(this->NewService().SignInAnonymously());
  const std::string myToken = phone.CurrentCaller().sessionToken;
  // The last service in the list is the one just created for the other player, who is still signed
  // in.
  const std::string theirToken = this->services_.back()->CurrentCaller().sessionToken;

  // Speaks SQL directly with the player's login, without the database client, so the refusals
  // below are the server's own.
  RawConnection player(*this->storage_->PlayerSettings().connectionString, phone.CurrentCaller().login);
  const auto run = [&](const std::string& sql) { return player.Run(sql); };
  // The insert names this very connection's process id, and the last statement uses a genuine
  // token of the other account. Neither may give the connection that account's uid.
  for (const std::string& refused :
       std::vector<std::string>{"SELECT uid FROM signin_sessions", "SELECT key FROM realtime_nodes",
                                "INSERT INTO signin_bindings VALUES (pg_backend_pid(), now(), '" + theirs.uid + "')",
                                "SELECT signin_bind('made-up-token')", "SELECT signin_bind('" + theirToken + "')"})
    EXPECT_EQ(run(refused), std::nullopt) << refused;
  // Still empty, so none of the refused statements left a binding behind. The player's own token
  // then binds the same connection, which shows that the refusals were not caused by a broken
  // connection or function.
  EXPECT_EQ(run("SELECT signin_bound_uid()"), "");
  EXPECT_EQ(run("SELECT signin_bind('" + myToken + "')"), mine.uid);
  EXPECT_EQ(run("SELECT signin_bound_uid()"), mine.uid);

  // Through the database client, connected as the player role and judged by the game's
  // rules: the claimed uid with a token that proves another is refused; the proven one
  // reads and writes.
  database::InstallDatabaseRules(this->storage_->Operator().get(), database::testing::GameDatabaseRules().dump());
  database::Client& db = *this->clients_.emplace_back(
      std::make_unique<database::Client>(database::OpenBackend(this->storage_->PlayerSettings()), this->mainThread_));
  // Leaves out the login and pairs the other player's uid with this player's token. The same
  // client then gets the complete caller and must succeed, so the caller alone decides the
  // outcome.
  db.SetCaller({theirs.uid, myToken});
  EXPECT_TRUE(this->Settle(db.Ref("Data-Users/" + theirs.uid).SetRawJson("1")).IsFaulted());
  db.SetCaller(phone.CurrentCaller());
  this->Await(db.Ref("Data-Users/" + mine.uid).SetRawJson("1"));
  EXPECT_EQ(this->ValueAt(db, "Data-Users/" + mine.uid), 1);
}

TEST(SignInEmbedded, ThePasswordAndTheTokensNeverReachTheFileInTheClear) {
  database::testing::EmbeddedStorage storage;
  MainThreadQueue mainThread;
  std::string token;
  {
    // The inner scope destroys the service before the files are read, so its thread has stopped
    // and no longer writes to them.
    SignInService phone(OpenUserDirectory(storage.Settings()), mainThread, Instant());
    auto answer = phone.SignInAnonymously();
    // Nothing pumps the main thread in this test. Answers complete on the service's thread, so
    // blocking on them is enough as long as no continuation is used.
    database::testing::BlockUntilCompleted(answer);
    auto linked = phone.LinkWithCredential(Credential::EmailAndPassword("ace@example.org", "PlainWordInFile"));
    database::testing::BlockUntilCompleted(linked);
    // Stops the test if the link failed: the password would then be missing from the file for the
    // wrong reason.
    ASSERT_FALSE(linked.IsFaulted()) << linked.Error();
    token = phone.CurrentCaller().sessionToken;
  }
  std::string bytes;
  // Joins the bytes of all entries in the data directory, so the searches do not depend on which
  // file holds the accounts. Binary mode keeps the bytes as they are on disk.
  for (const auto& entry : std::filesystem::directory_iterator(storage.Settings().dataDirectory)) {
    std::ifstream in(entry.path(), std::ios::binary);
    bytes.append(std::istreambuf_iterator<char>(in), {});
  }
  EXPECT_NE(bytes.find("ace@example.org"), std::string::npos);  // the file is the one written
  EXPECT_EQ(bytes.find("PlainWordInFile"), std::string::npos);
  EXPECT_EQ(bytes.find(token), std::string::npos);
}

}  // namespace
}  // namespace engine::signin
