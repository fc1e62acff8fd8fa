// What a modified client tries against the sign-in, refused by the account store itself: on
// the embedded file through the store's own calls, on the shared server also through raw
// connections of the sign-in role and of the accounts' own login roles.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/services/signin/SignInTesting_test.h"

namespace engine::signin {
namespace {

using database::testing::PostgresStorage;
using database::testing::StorageNames;
using database::testing::Storages;
using testing::RawConnection;
using testing::SignInAccounts;

template <class Storage>
using SignInAttacks = SignInAccounts<Storage>;
TYPED_TEST_SUITE(SignInAttacks, Storages, StorageNames);

TYPED_TEST(SignInAttacks, AProviderIdentityIsTakenOnlyWithTheProvidersOwnSignedAssertion) {
  const SignInUser victim = this->Signed(this->NewService().SignInWithCredential(this->GamesPlayer("g-victim")));
  const std::int64_t now = UnixSecondsNow();
  const auto games = [](std::string token) {
    return Credential::FromProviderToken(Providers::GamesService, token, "x");
  };
  std::string idPutIn = this->GamesPlayer("g-mallory").assertion;
  idPutIn.replace(0, std::string_view("g-mallory").size(), "g-victim");
  Credential otherProviders = this->Asserted(Providers::SocialNetwork, "g-victim");
  otherProviders.provider = Providers::GamesService;
  const std::vector<std::pair<std::string, Credential>> forged{
      {"a bare provider id", games("g-victim")},
      {"an id with a made-up part", games("g-victim/0123456789abcdef")},
      {"signed with another key",
       games(IssueProviderAssertion(crypto::Bytes(32, 7), Providers::GamesService, "g-victim", now))},
      {"expired", this->Asserted(Providers::GamesService, "g-victim", now - kAssertionLifetimeSeconds - 1)},
      {"expiring too far ahead",
       this->Asserted(Providers::GamesService, "g-victim", now + kAssertionLongestLifetimeSeconds)},
      {"expiring half an hour ahead", this->Asserted(Providers::GamesService, "g-victim", now + 1200)},
      {"another provider's", otherProviders},
      {"another id put in", games(idPutIn)},
      {"the password provider's, without the password",
       Credential::FromProviderToken(Providers::Password, "v@example.org", "")},
  };
  SignInService& mallory = this->NewService();
  this->Signed(mallory.SignInAnonymously());
  for (const auto& [what, credential] : forged) {
    EXPECT_TRUE(this->Settle(this->NewService().SignInWithCredential(credential)).IsFaulted()) << what;
    EXPECT_TRUE(this->Settle(mallory.LinkWithCredential(credential)).IsFaulted()) << what;
  }
  EXPECT_TRUE(this->Signed(mallory.Reload()).IsAnonymous());
  EXPECT_EQ(this->Signed(this->NewService().SignInWithCredential(this->GamesPlayer("g-victim"))).uid, victim.uid);
}

// The token of a refresh replaces the one before; ending or expiring the session stops its
// writes, whoever kept the token.
TYPED_TEST(SignInAttacks, ASessionWritesUntilItEndsOrExpiresAndARefreshCarriesItOn) {
  SignInService& phone = this->NewService();
  database::Client& db = this->PlayerClient(phone);
  phone.SetSessionListener([&db](const database::Caller& caller) { db.SetCaller(caller); });
  std::string uid = this->Signed(phone.SignInAnonymously()).uid;
  int written = 0;  // each write changes the value: a leaf rewritten unchanged passes anyway
  const auto writes = [&] {
    return !this->Settle(db.Ref("Data-Users/" + uid).SetRawJson(std::to_string(++written))).IsFaulted();
  };
  const std::string first = phone.CurrentCaller().sessionToken;
  EXPECT_TRUE(writes());
  EXPECT_EQ(this->Signed(phone.RefreshSession()).uid, uid);
  const std::string second = phone.CurrentCaller().sessionToken;
  EXPECT_NE(second, first);
  EXPECT_TRUE(writes()) << "the refreshed session";
  EXPECT_EQ(phone.Verifier()(first), std::nullopt) << "the token the refresh replaced";

  OpenUserDirectory(this->storage_->Settings())->EndSession(second);
  EXPECT_FALSE(writes()) << "an ended session";
  EXPECT_TRUE(this->Settle(phone.RefreshSession()).IsFaulted());

  uid = this->Signed(phone.SignInAnonymously()).uid;
  EXPECT_TRUE(writes());
  this->ExpireSessions();
  EXPECT_FALSE(writes()) << "an expired session";
  EXPECT_TRUE(this->Settle(phone.RefreshSession()).IsFaulted());
  EXPECT_EQ(phone.Verifier()(phone.CurrentCaller().sessionToken), std::nullopt);
}

// An assertion proves one sign-in or link, on both stores: it is kept as used until it expires.
TYPED_TEST(SignInAttacks, AProviderAssertionProvesOnlyOnce) {
  const Credential proof = this->GamesPlayer("g-once");
  const SignInUser first = this->Signed(this->NewService().SignInWithCredential(proof));
  EXPECT_TRUE(this->Settle(this->NewService().SignInWithCredential(proof)).IsFaulted());
  SignInService& other = this->NewService();
  this->Signed(other.SignInAnonymously());
  const Credential linkProof = this->GamesPlayer("g-twice");
  this->Signed(other.LinkWithCredential(linkProof));
  EXPECT_TRUE(this->Settle(other.LinkWithCredential(linkProof)).IsFaulted()) << "the link's proof to link again";
  SignInService& third = this->NewService();
  this->Signed(third.SignInAnonymously());
  EXPECT_TRUE(this->Settle(third.SignInWithCredential(linkProof)).IsFaulted()) << "the link's proof again";
  // A fresh assertion of the same player still signs in; the used ones expired are purged.
  EXPECT_EQ(this->Signed(this->NewService().SignInWithCredential(this->GamesPlayer("g-once"))).uid, first.uid);
  this->Expire("signin_used_assertions");
  this->Signed(this->NewService().SignInWithCredential(this->GamesPlayer("g-purge")));
  EXPECT_EQ(this->OnStore("SELECT count(*) FROM signin_used_assertions"), "1");
}

// An e-mail has one form wherever it is written: a look-alike with white space, capitals or
// compatibility forms is the same address, and a text that is no address, hides an invisible
// character or mixes scripts is refused; a new address is plain ASCII once its compatibility
// forms are made plain, while one stored before signs in as its owner writes it.
TYPED_TEST(SignInAttacks, AnEmailIsOneAccountWhateverWhiteSpaceCapitalsOrCompatibilityFormsItIsWrittenWith) {
  SignInService& carol = this->NewService();
  const std::string uid = this->Signed(carol.SignInAnonymously()).uid;
  EXPECT_EQ(this->Signed(carol.LinkWithCredential(Credential::EmailAndPassword(" Carol@X.org\t", "pw"))).email,
            "carol@x.org");
  // Each tried from an account of its own: an account tries a few e-mails in a window.
  for (const char* taken : {"carol@x.org", " carol@x.org", "carol@x.org ", "CAROL@X.ORG", "\ncarol@x.org\r",
                            "\uff43\uff41\uff52\uff4f\uff4c@x.org"}) {
    SignInService& prober = this->NewService();
    this->Signed(prober.SignInAnonymously());
    EXPECT_TRUE(this->Settle(prober.LinkWithCredential(Credential::EmailAndPassword(taken, "mine"))).IsFaulted())
        << taken;
    EXPECT_EQ(this->Signed(prober.Reload()).email, "") << taken;
  }
  SignInService& mallory = this->NewService();
  this->Signed(mallory.SignInAnonymously());
  for (const char* refused :
       {// no address
        "", "  ", "carol", "@x.org", "carol@", "carol @x.org", "carol@x@org", "car\x7fol@x.org",
        // look-alikes: a no-break, an ideographic, a zero-width space, a soft
        // hyphen, a byte order mark, a C1 control; no UTF-8
        "carol\u00a0@x.org", "\u3000carol@x.org", "carol@x.org\u200b", "ca\u200brol@x.org", "carol@x\u00ad.org",
        "\ufeffcarol@x.org", "carol@x.org\u0085", "carol\xff@x.org", "carol@x\xe2\x80.org",
        // look-alikes: a full-width "@"; Hangul fillers, a combining grapheme
        // joiner, variation selectors, a Mongolian one, a braille blank
        "carol\uff20x.org", "carol\u3164@x.org", "carol\uffa0@x.org", "car\u034fol@x.org", "carol\ufe0f@x.org",
        "carol@x.org\U000e0100", "carol\u180b@x.org", "carol@x\u2800.org", "carol\u0890@x.org", "carol@x\U00013430.org",
        // Latin mixed with a Cyrillic "a", a Greek "o", a Cyrillic "x" in the domain
        "c\u0430rol@x.org", "car\u03bfl@x.org", "carol@\u0445.org",
        // private use, non-characters, combining marks (a stroke, a low line, a dot below, an
        // enclosing circle, a nukta), Armenian and Cherokee letters, Latin look-alikes (a small
        // capital "o", an alpha, a dotless "i"), an accent
        "carol\ue000@x.org", "carol@x.org\U000f0000", "caro\ufdd0l@x.org", "carol\ufffc@x.org", "carol\U0001d159@x.org",
        "caro\u0335l@x.org", "carol\u0332@x.org", "ca\u0323rol@x.org", "carol\u20dd@x.org", "car\u0cbcol@x.org",
        "car\u0585l@x.org", "\u13a0arol@x.org", "car\u1d0fl@x.org", "c\u0251rol@x.org", "carol@m\u0131x.org",
        "E\u0301mile@x.org", "\u00e9mile@x.org"})
    EXPECT_TRUE(this->Settle(mallory.LinkWithCredential(Credential::EmailAndPassword(refused, "mine"))).IsFaulted())
        << refused;
  EXPECT_EQ(this->Signed(mallory.Reload()).email, "");
  for (const char* written : {"carol@x.org", "  CAROL@x.Org ", "\uff23\uff41\uff52\uff4f\uff4c\uff20\uff58.org"})
    EXPECT_EQ(this->Signed(this->NewService().SignInWithEmailAndPassword(written, "pw")).uid, uid) << written;
  // Full-width letters fold to ASCII: a new address.
  EXPECT_EQ(this->Signed(mallory.LinkWithCredential(Credential::EmailAndPassword("\uff24\uff21n@x.org", "pw"))).email,
            "dan@x.org");
  // Stored before, letters of any script in lower case, composed: "E" and a combining acute
  // accent is "é".
  const std::string emile = this->Signed(mallory.SignInAnonymously()).uid;
  this->Signed(mallory.LinkWithCredential(Credential::EmailAndPassword("emile@x.org", "pw")));
  this->OnStore("UPDATE signin_users SET email = '\u00e9mile@x.org' WHERE email = 'emile@x.org'");
  for (const char* written : {"\u00c9mile@x.org", "\u00e9MILE@X.ORG", "e\u0301mile@x.org"})
    EXPECT_EQ(this->Signed(this->NewService().SignInWithEmailAndPassword(written, "pw")).uid, emile) << written;
}

// An older install stored e-mails with only ASCII letters lowered ("Émile@x.org"), or all
// lowered by the database's own rules ("émile@x.org"): such an account still signs in as its
// owner writes it, and nobody else takes the address, in any of its forms.
TYPED_TEST(SignInAttacks, AnEmailStoredTheOlderWayStillSignsInAndStaysItsOwners) {
  SignInService& emile = this->NewService();
  const std::string uid = this->Signed(emile.SignInAnonymously()).uid;
  this->Signed(emile.LinkWithCredential(Credential::EmailAndPassword("emile@x.org", "pw")));
  for (const std::string stored : {"\u00c9mile@x.org", "\u00e9mile@x.org"}) {
    this->OnStore("UPDATE signin_users SET email = '" + stored + "' WHERE email IS NOT NULL");
    this->OnStore("UPDATE signin_providers SET subject = '" + stored + "' WHERE provider = 'password'");
    for (const char* written : {"\u00c9mile@x.org", " \u00c9MILE@X.ORG"})
      EXPECT_EQ(this->Signed(this->NewService().SignInWithEmailAndPassword(written, "pw")).uid, uid)
          << written << " stored as " << stored;
    SignInService& other = this->NewService();
    this->Signed(other.SignInAnonymously());
    for (const char* taken : {"\u00c9mile@x.org", "\u00e9mile@x.org", "E\u0301mile@x.org"})
      EXPECT_TRUE(this->Settle(other.LinkWithCredential(Credential::EmailAndPassword(taken, "mine"))).IsFaulted())
          << taken << " stored as " << stored;
    EXPECT_EQ(this->Signed(this->NewService().SignInWithEmailAndPassword("\u00c9mile@x.org", "pw")).uid, uid)
        << "after the tries, stored as " << stored;
  }
}

// Two accounts an older install stored apart, whose one form is the same ("Ösa@x.org" stored
// with only ASCII letters lowered, "ösa@x.org"): each signs in as its owner writes it.
TYPED_TEST(SignInAttacks, TwoEmailsStoredApartTheOlderWayEachSignInToTheirOwnAccount) {
  const struct {
    const char* stored;
    const char* password;
  } accounts[] = {{"\u00d6sa@x.org", "first"}, {"\u00f6sa@x.org", "second"}};
  std::vector<std::string> uids;
  for (const auto& account : accounts) {
    SignInService& owner = this->NewService();
    uids.push_back(this->Signed(owner.SignInAnonymously()).uid);
    this->Signed(owner.LinkWithCredential(Credential::EmailAndPassword("new@x.org", account.password)));
    this->OnStore("UPDATE signin_users SET email = '" + std::string(account.stored) + "' WHERE email = 'new@x.org'");
    this->OnStore("UPDATE signin_providers SET subject = '" + std::string(account.stored) +
                  "' WHERE subject = 'new@x.org'");
  }
  for (std::size_t at = 0; at < uids.size(); ++at)
    EXPECT_EQ(
        this->Signed(this->NewService().SignInWithEmailAndPassword(accounts[at].stored, accounts[at].password)).uid,
        uids[at])
        << accounts[at].stored;
}

using SignInAttacksOnTheServer = SignInAccounts<PostgresStorage>;

// Whether an e-mail is registered is not for a link to tell: a taken address is refused as a
// malformed one is, and an account's tries of well-formed ones are counted, refused ones too.
TEST_F(SignInAttacksOnTheServer, ALinkTellsATakenEmailFromNoneAndEachAccountTriesAFewPerWindow) {
  SignInService& victim = this->NewService();
  this->Signed(victim.SignInAnonymously());
  this->Signed(victim.LinkWithCredential(Credential::EmailAndPassword("victim@example.org", "right")));
  SignInService& mallory = this->NewService();
  this->Signed(mallory.SignInAnonymously());
  const auto link = [&](const char* email) {
    return this->Settle(mallory.LinkWithCredential(Credential::EmailAndPassword(email, "mine")));
  };
  const auto taken = link("victim@example.org");
  const auto malformed = link("victim.example.org");
  ASSERT_TRUE(taken.IsFaulted());
  EXPECT_EQ(taken.Error(), malformed.Error());
  for (int tried = 2; tried <= 3; ++tried) EXPECT_TRUE(link("Victim@example.org").IsFaulted()) << tried;
  EXPECT_TRUE(link("free@example.org").IsFaulted()) << "the fourth try in the window";
  EXPECT_EQ(this->Signed(mallory.Reload()).email, "");
  this->OnStore("UPDATE signin_address_creations SET window_start = now() - interval '601 seconds'");
  EXPECT_EQ(this->Signed(mallory.LinkWithCredential(Credential::EmailAndPassword("free@example.org", "mine"))).email,
            "free@example.org");
}

// The accounts of one client address group share a count of links too, so that making accounts
// does not give more tries.
TEST_F(SignInAttacksOnTheServer, TheAccountsOfOneAddressGroupTryAFewEmailLinksPerWindow) {
  this->OnStore(
      "CREATE OR REPLACE FUNCTION signin_links_per_address_per_window() RETURNS integer LANGUAGE sql IMMUTABLE "
      "AS $$ SELECT 4 $$");
  const auto link = [this](SignInService& account, int tried) {
    return this->Settle(account.LinkWithCredential(
        Credential::EmailAndPassword("probe" + std::to_string(tried) + "@example.org", "mine")));
  };
  SignInService& first = this->NewService();
  this->Signed(first.SignInAnonymously());
  for (int tried = 0; tried < 3; ++tried) EXPECT_FALSE(link(first, tried).IsFaulted()) << tried;
  SignInService& second = this->NewService();
  this->Signed(second.SignInAnonymously());
  EXPECT_FALSE(link(second, 3).IsFaulted());
  const auto refused = link(second, 4);
  ASSERT_TRUE(refused.IsFaulted()) << "the group's fifth link in the window";
  EXPECT_NE(refused.Error().find("try again later"), std::string::npos) << refused.Error();
}

// Where a client address stands for many: an IPv4 address counts by its /24, an IPv6 one by its /48
// (a site's share, whose /64 networks one client holds thousands of).
TEST_F(SignInAttacksOnTheServer, NewAccountsAreCountedByTheNetworkAClientHolds) {
  const struct {
    const char* one;
    const char* other;
    bool shared;
  } addresses[] = {
      {"192.0.2.1", "192.0.2.254", true},
      {"192.0.2.1", "192.0.3.1", false},
      {"2001:db8:0:1::1", "2001:db8:0:1:ffff::2", true},
      {"2001:db8:0:1::1", "2001:db8:0:2::1", true},
      {"2001:db8:0:1::1", "2001:db8:0:f000::1", true},
      {"2001:db8:0:1::1", "2001:db8:1:1::1", false},
  };
  for (const auto& pair : addresses)
    EXPECT_EQ(this->OnStore(std::string("SELECT signin_address_group('") + pair.one + "') = signin_address_group('" +
                            pair.other + "')"),
              pair.shared ? "t" : "f")
        << pair.one << " and " << pair.other;
}

TEST_F(SignInAttacksOnTheServer, TheSignInRoleGetsNoAccountWithoutItsProof) {
  SignInService& victim = this->NewService();
  this->Signed(victim.SignInWithCredential(this->GamesPlayer("g-victim")));
  this->Signed(victim.LinkWithCredential(Credential::EmailAndPassword("victim@example.org", "right")));
  RawConnection player(*this->storage_->PlayerSettings().connectionString);
  const std::string token = player.Literal(*player.Run("SELECT signin_anonymously()->>'token'"));
  for (const std::string& refused : {
           std::string("SELECT signin_with_provider('gamesservice', 'g-victim', 'x')"),
           std::string("SELECT signin_with_provider('password', 'victim@example.org', '')"),
           std::string("SELECT signin_with_password('victim@example.org', NULL)"),
           std::string("SELECT signin_with_password(NULL, NULL)"),
           "SELECT signin_link_provider(" + token + ", 'gamesservice', 'g-victim', 'x')",
           "SELECT signin_link_provider(" + token + ", 'password', 'later@example.org', '')",
       }) {
    // Raised, or answered as refused (a wrong password is, so that it stays counted).
    const std::optional<std::string> answer = player.Run(refused);
    EXPECT_TRUE(!answer || answer->find("\"refused\"") != std::string::npos) << refused << ": " << *answer;
  }

  // A made-up salt for an unknown e-mail, the same each time, looks like a registered one's.
  const auto salt = [&](const char* email) {
    return player.Run(std::string("SELECT signin_password_salt('") + email + "')").value_or("refused");
  };
  const std::regex saltForm("[0-9a-f]{32}");
  EXPECT_TRUE(std::regex_match(salt("victim@example.org"), saltForm));
  EXPECT_TRUE(std::regex_match(salt("nobody@example.org"), saltForm)) << salt("nobody@example.org");
  EXPECT_EQ(salt("nobody@example.org"), salt("Nobody@Example.org"));
  victim.SignOut();
  const auto wrong = this->Settle(this->NewService().SignInWithEmailAndPassword("victim@example.org", "wrong"));
  const auto unknown = this->Settle(this->NewService().SignInWithEmailAndPassword("nobody@example.org", "right"));
  EXPECT_EQ(wrong.Error(), unknown.Error());

  // The e-mail the made-up link would have squatted stays its owner's to link.
  SignInService& owner = this->NewService();
  this->Signed(owner.SignInAnonymously());
  EXPECT_EQ(this->Signed(owner.LinkWithCredential(Credential::EmailAndPassword("later@example.org", "pw"))).email,
            "later@example.org");
}

// However many connections a client opens: the sign-in role takes a bounded share of the
// server's connections, and anonymous accounts are counted per client address and window.
TEST_F(SignInAttacksOnTheServer, AnonymousAccountsAreCountedPerClientAddressWhateverTheConnection) {
  const auto accounts = [&] { return this->OnStore("SELECT count(*) FROM signin_users"); };
  const std::string signIn = *this->storage_->PlayerSettings().connectionString;
  EXPECT_EQ(
      RawConnection(signIn).Run("SELECT rolconnlimit BETWEEN 1 AND current_setting('max_connections')::integer / 4 "
                                "FROM pg_roles WHERE rolname = current_user"),
      "t");
  // A connection held busy, idle or idle in a transaction drops.
  for (const auto& [setting, value] :
       {std::pair{"statement_timeout", "10s"}, std::pair{"idle_in_transaction_session_timeout", "10s"},
        std::pair{"idle_session_timeout", "20s"}})
    EXPECT_EQ(RawConnection(signIn).Run(std::string("SHOW ") + setting), value) << setting;
  EXPECT_EQ(RawConnection(signIn).Run("SELECT count(signin_anonymously()) FROM generate_series(1, 2000)"),
            std::nullopt);
  EXPECT_EQ(accounts(), "0");
  int made = 0;
  while (made < 100 && RawConnection(signIn).Run("SELECT signin_anonymously()")) ++made;
  EXPECT_EQ(made, 20);
  EXPECT_EQ(accounts(), "20");
  // A new account of a provider counts the same; a known one signs in.
  EXPECT_TRUE(this->Settle(this->NewService().SignInWithCredential(this->GamesPlayer("g-late"))).IsFaulted());
  EXPECT_EQ(accounts(), "20");
  // Once the window has passed, the address makes accounts again.
  this->OnStore("UPDATE signin_address_creations SET window_start = now() - interval '601 seconds'");
  EXPECT_TRUE(RawConnection(signIn).Run("SELECT signin_anonymously()"));
  EXPECT_EQ(accounts(), "21");
}

TEST_F(SignInAttacksOnTheServer, EndingOrExpiringASessionEndsOrUnbindsItsConnectionsAtOnce) {
  database::InstallDatabaseRules(this->storage_->Operator().get(), database::testing::GameDatabaseRules().dump());
  for (const bool expire : {false, true}) {
    SignInService& phone = this->NewService();
    const std::string uid = this->Signed(phone.SignInAnonymously()).uid;
    RawConnection player(*this->storage_->PlayerSettings().connectionString, phone.CurrentCaller().login);
    RawConnection signIn(*this->storage_->PlayerSettings().connectionString);
    const std::string token = player.Literal(phone.CurrentCaller().sessionToken);
    const std::string key = player.Literal("/Data-Users/" + uid);
    const auto writes = [&] {
      const bool done = player.Run("BEGIN ISOLATION LEVEL SERIALIZABLE") &&
                        player.Run("SELECT realtime_insert(" + key + ", '1')") && player.Run("COMMIT");
      player.Run("ROLLBACK");
      player.Run("BEGIN ISOLATION LEVEL SERIALIZABLE; SELECT realtime_delete(" + key + ", '0', '0'); COMMIT");
      player.Run("ROLLBACK");
      return done;
    };
    EXPECT_EQ(player.Run("SELECT signin_bind(" + token + ")"), uid);
    EXPECT_TRUE(writes());
    if (expire) this->ExpireSessions();
    else signIn.Run("SELECT signin_end_session(" + token + ")");
    // An ended session's connections end with it; an expired one's are unbound.
    EXPECT_EQ(player.Run("SELECT signin_bound_uid()"), expire ? std::optional<std::string>("") : std::nullopt)
        << (expire ? "expired" : "ended");
    EXPECT_FALSE(writes()) << (expire ? "expired" : "ended");
    EXPECT_EQ(player.Run("SELECT signin_bind(" + token + ")"), std::nullopt);
  }
}

// Before signing in a client reads only what the rules give to anyone (the boards' open
// switches, the configuration); it writes nothing and binds nothing.
TEST_F(SignInAttacksOnTheServer, TheSignInRoleWritesNothingAndReadsOnlyWhatAnyoneMay) {
  database::InstallDatabaseRules(this->storage_->Operator().get(), database::testing::GameDatabaseRules().dump());
  SignInService& phone = this->NewService();
  const std::string uid = this->Signed(phone.SignInAnonymously()).uid;
  RawConnection signIn(*this->storage_->PlayerSettings().connectionString);
  const std::string token = signIn.Literal(phone.CurrentCaller().sessionToken);
  const std::string key = signIn.Literal("/Data-Users/" + uid);
  for (const std::string& refused : {
           "SELECT signin_bind(" + token + ")",
           std::string("SELECT signin_bound_uid()"),
           std::string("SELECT signin_unbind()"),
           "SELECT count(*) FROM realtime_select(" + key + ", '0', '0')",
           "BEGIN ISOLATION LEVEL SERIALIZABLE; SELECT realtime_insert(" + key + ", '1'); COMMIT",
           "BEGIN ISOLATION LEVEL SERIALIZABLE; SELECT realtime_delete(" + key + ", '0', '0'); COMMIT",
       }) {
    EXPECT_EQ(signIn.Run(refused), std::nullopt) << refused;
    signIn.Run("ROLLBACK");
  }
  EXPECT_EQ(signIn.Run("SELECT count(*) FROM realtime_select('/GameConfig', '', 'zzz')"), "0");
}

// Each account's connections run as its own login role: another player sees no query text of
// theirs and cannot end them.
TEST_F(SignInAttacksOnTheServer, PlayersNeitherSeeNorEndEachOthersConnections) {
  SignInService& alicePhone = this->NewService();
  SignInService& bobPhone = this->NewService();
  this->Signed(alicePhone.SignInAnonymously());
  this->Signed(bobPhone.SignInAnonymously());
  const std::string connection = *this->storage_->PlayerSettings().connectionString;
  RawConnection alice(connection, alicePhone.CurrentCaller().login);
  RawConnection bob(connection, bobPhone.CurrentCaller().login);
  ASSERT_EQ(bob.Run("SELECT 'bob''s own query'"), "bob's own query");
  const std::string bobPid = std::to_string(bob.Pid());
  EXPECT_NE(alice.Run("SELECT query FROM pg_stat_activity WHERE pid = " + bobPid), "SELECT 'bob''s own query'");
  EXPECT_NE(
      alice.Run("SELECT count(*) FROM pg_stat_activity WHERE query LIKE '%bob''s own%' AND pid <> pg_backend_pid()"),
      "1");
  EXPECT_EQ(alice.Run("SELECT pg_terminate_backend(" + bobPid + ")"), std::nullopt);
  EXPECT_EQ(alice.Run("SELECT pg_cancel_backend(" + bobPid + ")"), std::nullopt);
  EXPECT_EQ(bob.Run("SELECT 'still here'"), "still here");
}

// Every client signs in as the one sign-in role: a session of it is served only within the role's
// timeouts, bounded in its temporary files, and neither sees another's client address or query
// nor cancels or ends it.
TEST_F(SignInAttacksOnTheServer, ASignInSessionIsServedWithinItsRolesTimeoutsAndLeavesOtherSignInsAlone) {
  database::InstallDatabaseRules(this->storage_->Operator().get(), database::testing::GameDatabaseRules().dump());
  const std::string connection = *this->storage_->PlayerSettings().connectionString;
  const std::vector<std::string> served{
      "SELECT signin_anonymously()->>'token' <> ''", "SELECT signin_password_salt('nobody@example.org') <> ''",
      "SELECT count(*) > 0 FROM realtime_select('/GameConfig', '/GameConfig/', '/GameConfig0')"};
  this->OnStore("INSERT INTO realtime_nodes VALUES ('/GameConfig/BackupAvailable', 'true') ON CONFLICT DO NOTHING");
  for (const char* lifted :
       {"SET statement_timeout = 0", "SET statement_timeout = '11s'", "SET idle_in_transaction_session_timeout = 0",
        "SET idle_session_timeout = 0", "SET idle_session_timeout = '1h'"}) {
    RawConnection signIn(connection);
    ASSERT_TRUE(signIn.Run(lifted)) << lifted;
    for (const std::string& request : served) EXPECT_EQ(signIn.Run(request), std::nullopt) << lifted << ": " << request;
  }
  RawConnection signIn(connection);
  for (const std::string& request : served) EXPECT_EQ(signIn.Run(request), "t") << request;
  EXPECT_EQ(signIn.Run("SHOW temp_file_limit"), "32MB");

  RawConnection other(connection);
  ASSERT_EQ(other.Run("SELECT 'another sign-in''s query'"), "another sign-in's query");
  const std::string otherPid = std::to_string(other.Pid());
  for (const std::string& refused :
       {"SELECT query FROM pg_stat_activity WHERE pid = " + otherPid,
        "SELECT client_addr FROM pg_stat_activity WHERE pid = " + otherPid,
        std::string("SELECT pg_stat_get_backend_activity(b) FROM pg_stat_get_backend_idset() b"),
        "SELECT pg_cancel_backend(" + otherPid + ")", "SELECT pg_terminate_backend(" + otherPid + ")"})
    EXPECT_EQ(signIn.Run(refused), std::nullopt) << refused;
  EXPECT_EQ(other.Run("SELECT 'still here'"), "still here");
}

// A sign-in session that lifted its timeouts outlasts them only until the next sign-in: busy or
// in a transaction past the role's statement timeout (10 seconds, a second's grace after it).
TEST_F(SignInAttacksOnTheServer, ASignInEndsSignInRoleConnectionsHeldPastTheRolesTimeouts) {
  const std::string connection = *this->storage_->PlayerSettings().connectionString;
  RawConnection sleeping(connection), holding(connection), young(connection);
  ASSERT_TRUE(sleeping.Run("SET statement_timeout = 0"));
  ASSERT_TRUE(holding.Run("SET idle_in_transaction_session_timeout = 0"));
  ASSERT_TRUE(holding.Run("BEGIN"));
  sleeping.Send("SELECT pg_sleep(60)");
  std::this_thread::sleep_for(std::chrono::milliseconds(11500));
  ASSERT_EQ(young.Run("SELECT 'young'"), "young");
  this->Signed(this->NewService().SignInAnonymously());
  EXPECT_FALSE(sleeping.Finished());
  EXPECT_EQ(holding.Run("SELECT 'still here'"), std::nullopt);
  EXPECT_EQ(young.Run("SELECT 'still here'"), "still here");
}

// A role may change its own defaults for every later session of it, and every client holds the
// sign-in role's password: the game's sessions set their own path and timeouts, so an account's
// own defaults stop none of its reads and writes, and every install puts the sign-in role's back
// (here a harmless one: the role is every test's).
TEST_F(SignInAttacksOnTheServer, ARolesOwnDefaultsStopNoGameSessionAndEveryInstallPutsTheSignInRolesBack) {
  const std::string connection = *this->storage_->PlayerSettings().connectionString;
  SignInService& phone = this->NewService();
  database::Client& db = this->PlayerClient(phone);
  phone.SetSessionListener([&db](const database::Caller& caller) { db.SetCaller(caller); });
  const std::string uid = this->Signed(phone.SignInAnonymously()).uid;
  const std::string here =
      "ALTER ROLE CURRENT_USER IN DATABASE " + this->OnStore("SELECT quote_ident(current_database())");
  int written = 0;
  for (const std::string& altered : {
           std::string("ALTER ROLE CURRENT_USER RESET ALL"),
           std::string("ALTER ROLE CURRENT_USER SET statement_timeout = 0"),
           std::string("ALTER ROLE CURRENT_USER SET idle_session_timeout = 0"),
           std::string("ALTER ROLE CURRENT_USER SET search_path = pg_temp"),
           std::string("ALTER ROLE CURRENT_USER SET default_transaction_read_only = on"),
           here + " SET idle_in_transaction_session_timeout = 0",
       }) {
    ASSERT_NE(RawConnection(connection, phone.CurrentCaller().login).Run(altered), std::nullopt) << altered;
    this->OnStore("SELECT count(pg_terminate_backend(pid)) FROM signin_account_backends()");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto wrote = this->Settle(db.Ref("Data-Users/" + uid).SetRawJson(std::to_string(++written)));
    EXPECT_FALSE(wrote.IsFaulted()) << altered << ": " << wrote.Error();
  }

  const auto defaults = [this] {
    return this->OnStore(
        "SELECT coalesce(array_agg(c ORDER BY c)::text, '') FROM pg_db_role_setting s, unnest(s.setconfig) c "
        "WHERE s.setrole = 'skyfire_player'::regrole");
  };
  const std::string before = defaults();
  ASSERT_NE(before.find("statement_timeout"), std::string::npos) << before;
  // Other tests' installs rewrite this shared role's settings at the same moment, and PostgreSQL
  // refuses one of two concurrent updates of them: try again.
  bool altered = false;
  for (int tries = 0; tries < 50 && !altered; ++tries) {
    altered = RawConnection(connection).Run("ALTER ROLE CURRENT_USER SET lock_timeout = '1h'") != std::nullopt;
    if (!altered) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_TRUE(altered);
  EXPECT_EQ(defaults(), before) << "the operator's next connection installs";
}

// A role's defaults that would stop or garble every game session of it: a statement timeout that
// cancels its first query, an idle timeout shorter than its way to the first one, an encoding that
// reads the game's UTF-8 as another. The game's sessions start with their own timeouts and
// encoding, which outrank them (here an account's role; the sign-in role connects the same way).
TEST_F(SignInAttacksOnTheServer, AGameSessionStartsWithItsOwnTimeoutsAndEncodingWhateverItsRolesDefaults) {
  const std::string connection = *this->storage_->PlayerSettings().connectionString;
  SignInService& phone = this->NewService();
  database::Client& db = this->PlayerClient(phone);
  phone.SetSessionListener([&db](const database::Caller& caller) { db.SetCaller(caller); });
  const std::string uid = this->Signed(phone.SignInAnonymously()).uid;
  RawConnection own(connection, phone.CurrentCaller().login);
  const std::string ownPid = std::to_string(own.Pid());
  const std::string others = "FROM signin_account_backends() WHERE pid <> " + ownPid;
  int written = 0;
  for (const char* setting :
       {"statement_timeout = '1ms'", "idle_session_timeout = '5ms'", "client_encoding = 'LATIN1'"}) {
    ASSERT_TRUE(own.Run("ALTER ROLE CURRENT_USER RESET ALL")) << setting;
    ASSERT_TRUE(own.Run(std::string("ALTER ROLE CURRENT_USER SET ") + setting)) << setting;
    this->OnStore("SELECT count(pg_terminate_backend(pid)) " + others);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const std::string name = "Ösa Ω " + std::to_string(++written);
    const auto wrote = this->Settle(db.Ref("Data-Users/" + uid).SetRawJson(database::Json(name).dump()));
    EXPECT_FALSE(wrote.IsFaulted()) << setting << ": " << wrote.Error();
    EXPECT_EQ(this->OnStore("SELECT value FROM realtime_nodes WHERE key = '/Data-Users/" + uid + "'"),
              database::Json(name).dump())
        << setting;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(this->OnStore("SELECT count(*) " + others), "1") << setting << ": the game's connection stays";
  }
}

// Sign-in role connections that lifted their timeouts could take every slot of the role, and then
// no sign-in comes to end them: now and then a player's read ends them too (here every read).
TEST_F(SignInAttacksOnTheServer, APlayersReadEndsSignInRoleConnectionsHeldPastTheRolesTimeouts) {
  database::InstallDatabaseRules(this->storage_->Operator().get(), database::testing::GameDatabaseRules().dump());
  this->OnStore(
      "CREATE OR REPLACE FUNCTION signin_sweep_odds() RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT 1 $$");
  const std::string connection = *this->storage_->PlayerSettings().connectionString;
  SignInService& phone = this->NewService();
  this->Signed(phone.SignInAnonymously());
  RawConnection holding(connection), player(connection, phone.CurrentCaller().login);
  ASSERT_TRUE(holding.Run("SET idle_in_transaction_session_timeout = 0"));
  ASSERT_TRUE(holding.Run("BEGIN"));
  ASSERT_TRUE(player.Run("SELECT signin_bind(" + player.Literal(phone.CurrentCaller().sessionToken) + ")"));
  std::this_thread::sleep_for(std::chrono::milliseconds(11500));
  EXPECT_EQ(player.Run("SELECT count(*) FROM realtime_select('/GameConfig', '', 'zzz')"), "0");
  EXPECT_EQ(holding.Run("SELECT 'still here'"), std::nullopt);
}

// What the sign-in stores of a client's texts is bounded to what the game makes: a provider's
// display name and user id, a password's salt and key.
TEST_F(SignInAttacksOnTheServer, TheSignInStoresNoTextLongerThanTheGameMakes) {
  const auto named = [&](const std::string& id, std::size_t nameBytes) {
    Credential credential = this->GamesPlayer(id);
    credential.displayName = std::string(nameBytes, 'n');
    return credential;
  };
  const struct {
    const char* what;
    std::string id;
    std::size_t nameBytes;
    bool taken;
  } providers[] = {
      {"a display name of 256 bytes", "g-fits", 256, true},
      {"a display name of 257 bytes", "g-long-name", 257, false},
      {"a user id of 256 bytes", std::string(256, 'g'), 4, true},
      {"a user id of 257 bytes", std::string(257, 'g'), 4, false},
  };
  for (const auto& provider : providers) {
    EXPECT_EQ(this->Settle(this->NewService().SignInWithCredential(named(provider.id, provider.nameBytes))).IsFaulted(),
              !provider.taken)
        << provider.what;
    // Linked to an anonymous account, another id of the same length.
    SignInService& linking = this->NewService();
    this->Signed(linking.SignInAnonymously());
    const std::string otherId = "h" + provider.id.substr(1);
    EXPECT_EQ(this->Settle(linking.LinkWithCredential(named(otherId, provider.nameBytes))).IsFaulted(), !provider.taken)
        << "linked: " << provider.what;
  }

  RawConnection signIn(*this->storage_->PlayerSettings().connectionString);
  const auto link = [&](const std::string& email, const std::string& salt, const std::string& key) {
    const std::string token = signIn.Literal(*signIn.Run("SELECT signin_anonymously()->>'token'"));
    return signIn.Run("SELECT signin_link_password(" + token + ", " + signIn.Literal(email) + ", " +
                      signIn.Literal(salt) + ", " + signIn.Literal(key) + ")->'user'->>'email'");
  };
  const std::string salt(32, 'a'), key(40, 'b');
  EXPECT_EQ(link("long-salt@x.org", std::string(2000, 'a'), key), std::nullopt);
  EXPECT_EQ(link("long-key@x.org", salt, std::string(2000, 'b')), std::nullopt);
  EXPECT_EQ(link("odd@x.org", salt + "a", key), std::nullopt);
  EXPECT_EQ(link("no-key@x.org", salt, ""), std::nullopt);
  EXPECT_EQ(signIn.Run("SELECT octet_length(signin_password_salt('long-salt@x.org'))"), "32");
  EXPECT_EQ(link("fits@x.org", salt, key), "fits@x.org");
}

TEST_F(SignInAttacksOnTheServer, EachAccountsRoleHasItsOwnLimits) {
  SignInService& phone = this->NewService();
  this->Signed(phone.SignInAnonymously());
  RawConnection player(*this->storage_->PlayerSettings().connectionString, phone.CurrentCaller().login);
  EXPECT_EQ(player.Run("SHOW statement_timeout"), "1min");
  EXPECT_EQ(player.Run("SHOW idle_in_transaction_session_timeout"), "5s");
  EXPECT_EQ(player.Run("SHOW idle_session_timeout"), "5min");
  EXPECT_EQ(player.Run("SELECT rolconnlimit FROM pg_roles WHERE rolname = current_user"), "2");
  // However much memory a session gives its sorts, their temporary files stay within the bound.
  EXPECT_EQ(player.Run("SET temp_file_limit = -1"), std::nullopt);
  ASSERT_TRUE(player.Run("SET work_mem = '64kB'"));
  ASSERT_TRUE(player.Run("SET statement_timeout = 0"));
  EXPECT_EQ(player.Run("SELECT count(*) FROM (SELECT g FROM generate_series(1, 3000000) g ORDER BY g DESC) t"),
            std::nullopt);
  ASSERT_TRUE(player.Run("RESET ALL"));
  EXPECT_EQ(player.Run("SELECT rolvaliduntil > now() AND rolvaliduntil <= now() + interval '1 hour' FROM pg_roles "
                       "WHERE rolname = current_user"),
            "t");
  // A role may change its own defaults and password; the next refresh puts them back.
  ASSERT_TRUE(player.Run("ALTER ROLE CURRENT_USER SET statement_timeout = 0"));
  ASSERT_TRUE(player.Run("ALTER ROLE CURRENT_USER SET work_mem = '1GB'"));
  ASSERT_TRUE(player.Run("ALTER ROLE CURRENT_USER PASSWORD 'mine'"));
  database::ServerLogin own = phone.CurrentCaller().login;
  own.secret = "mine";
  ASSERT_TRUE(this->LogsIn(own));
  this->Signed(phone.RefreshSession());
  EXPECT_FALSE(this->LogsIn(own));
  RawConnection refreshed(*this->storage_->PlayerSettings().connectionString, phone.CurrentCaller().login);
  EXPECT_EQ(refreshed.Run("SHOW statement_timeout"), "1min");
  EXPECT_NE(refreshed.Run("SHOW work_mem"), "1GB");
}

// The accounts' roles together hold at most their share of the server's connections (made
// smaller than what the tests already hold): a sign-in ends idle ones to make room, the longest
// idle first, and waits only while they are all busy.
TEST_F(SignInAttacksOnTheServer, ASignInEndsIdleAccountConnectionsAndWaitsOnlyWhileTheyAreBusy) {
  SignInService& phone = this->NewService();
  this->Signed(phone.SignInAnonymously());
  const std::string connection = *this->storage_->PlayerSettings().connectionString;
  RawConnection older(connection, phone.CurrentCaller().login);
  RawConnection busy(connection, phone.CurrentCaller().login);
  const auto share = [&](const std::string& most) {
    this->OnStore(
        "CREATE OR REPLACE FUNCTION signin_account_connections_most() RETURNS integer LANGUAGE sql STABLE "
        "AS $$ SELECT " +
        most + " $$");
  };
  share("2");
  busy.Send("SELECT pg_sleep(3)");
  this->Signed(this->NewService().SignInAnonymously());
  EXPECT_EQ(older.Run("SELECT 'still here'"), std::nullopt) << "the idle connection made room";
  EXPECT_EQ(this->OnStore("SELECT count(*) FROM signin_users"), "2");
  share("1");
  EXPECT_TRUE(this->Settle(this->NewService().SignInAnonymously()).IsFaulted()) << "the busy one is kept";
  EXPECT_EQ(this->OnStore("SELECT count(*) FROM signin_users"), "2");
  this->Signed(phone.RefreshSession());  // a session already open carries on
  EXPECT_TRUE(busy.Finished());
  EXPECT_EQ(busy.Run("SELECT 'still here'"), "still here");
  share("current_setting('max_connections')::integer");
  this->Signed(this->NewService().SignInAnonymously());
  EXPECT_EQ(busy.Run("SELECT 'still here'"), "still here");
}

// A game whose idle connection the server ended (its idle timeout, a sign-in making room) carries
// on at its next request, on a new connection.
TEST_F(SignInAttacksOnTheServer, AGameWhoseIdleConnectionTheServerEndedCarriesOnAtItsNextRequest) {
  SignInService& phone = this->NewService();
  database::Client& db = this->PlayerClient(phone);
  phone.SetSessionListener([&db](const database::Caller& caller) { db.SetCaller(caller); });
  const std::string uid = this->Signed(phone.SignInAnonymously()).uid;
  ASSERT_FALSE(this->Settle(db.Ref("Data-Users/" + uid).SetRawJson("1")).IsFaulted());
  ASSERT_EQ(this->OnStore("SELECT count(pg_terminate_backend(pid)) FROM signin_account_backends()"), "1");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const auto again = this->Settle(db.Ref("Data-Users/" + uid).SetRawJson("2"));
  EXPECT_FALSE(again.IsFaulted()) << again.Error();
}

// A session that lifted its role's timeouts and holds a statement, a transaction or an idle
// connection past them is ended at the next sign-in (the timeouts made a second long here).
TEST_F(SignInAttacksOnTheServer, ASignInEndsAccountConnectionsHeldPastTheirRolesTimeouts) {
  for (const char* timeout :
       {"signin_account_timeout_ms", "signin_account_idle_in_transaction_ms", "signin_account_idle_ms"})
    this->OnStore("CREATE OR REPLACE FUNCTION " + std::string(timeout) +
                  "() RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT 1000 $$");
  SignInService& phone = this->NewService();
  this->Signed(phone.SignInAnonymously());
  const std::string connection = *this->storage_->PlayerSettings().connectionString;
  RawConnection sleeping(connection, phone.CurrentCaller().login);
  RawConnection holding(connection, phone.CurrentCaller().login);
  SignInService& other = this->NewService();
  this->Signed(other.SignInAnonymously());
  RawConnection idling(connection, other.CurrentCaller().login);
  ASSERT_TRUE(sleeping.Run("SET statement_timeout = 0"));
  ASSERT_TRUE(holding.Run("SET idle_in_transaction_session_timeout = 0"));
  ASSERT_TRUE(idling.Run("SET idle_session_timeout = 0"));
  ASSERT_TRUE(holding.Run("BEGIN"));
  sleeping.Send("SELECT pg_sleep(30)");
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  const auto started = std::chrono::steady_clock::now();
  this->Signed(this->NewService().SignInAnonymously());
  EXPECT_FALSE(sleeping.Finished());
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
  EXPECT_EQ(holding.Run("SELECT 'still here'"), std::nullopt);
  EXPECT_EQ(idling.Run("SELECT 'still here'"), std::nullopt);
}

// A transaction kept open by a statement every so often (each resets the idle-in-transaction
// timeout) ends at the next sign-in once it is older than an account's longest (three timeouts,
// the timeouts made a second long here), and a younger one stays.
TEST_F(SignInAttacksOnTheServer, ASignInEndsATransactionHeldOpenLongerThanTheLongest) {
  this->OnStore(
      "CREATE OR REPLACE FUNCTION signin_account_timeout_ms() RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT "
      "1000 $$");
  SignInService& phone = this->NewService();
  this->Signed(phone.SignInAnonymously());
  const std::string connection = *this->storage_->PlayerSettings().connectionString;
  RawConnection holding(connection, phone.CurrentCaller().login);
  RawConnection young(connection, phone.CurrentCaller().login);
  ASSERT_TRUE(holding.Run("BEGIN"));
  for (int kept = 0; kept < 8; ++kept) {
    ASSERT_TRUE(holding.Run("SELECT 1")) << kept;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
  ASSERT_TRUE(young.Run("BEGIN"));
  ASSERT_TRUE(young.Run("SELECT 1"));
  this->Signed(this->NewService().SignInAnonymously());
  EXPECT_EQ(holding.Run("SELECT 'still here'"), std::nullopt);
  EXPECT_EQ(young.Run("SELECT 'still here'"), "still here");
}

// While the accounts hold their most, a sign-in ends the connections waiting inside an open
// transaction in the address group that holds the most, the oldest transaction first, and keeps
// those running a statement.
TEST_F(SignInAttacksOnTheServer, ASignInEndsTheOldestOpenTransactionsOfTheFullestAddressGroup) {
  this->OnStore(
      "CREATE OR REPLACE FUNCTION signin_account_connections_most() RETURNS integer LANGUAGE sql STABLE "
      "AS $$ SELECT 3 $$");
  SignInService& filler = this->NewService();
  this->Signed(filler.SignInAnonymously());
  SignInService& other = this->NewService();
  this->Signed(other.SignInAnonymously());
  const std::string connection = *this->storage_->PlayerSettings().connectionString;
  RawConnection oldest(connection, filler.CurrentCaller().login);
  RawConnection younger(connection, other.CurrentCaller().login);
  RawConnection busy(connection, filler.CurrentCaller().login);
  ASSERT_TRUE(oldest.Run("BEGIN"));
  ASSERT_TRUE(oldest.Run("SELECT 1"));
  ASSERT_TRUE(younger.Run("BEGIN"));
  ASSERT_TRUE(younger.Run("SELECT 1"));
  busy.Send("SELECT pg_sleep(3)");
  this->Signed(this->NewService().SignInAnonymously());
  EXPECT_EQ(oldest.Run("SELECT 'still here'"), std::nullopt) << "the oldest transaction made room";
  EXPECT_EQ(younger.Run("SELECT 'still here'"), "still here");
  EXPECT_TRUE(busy.Finished());
  EXPECT_EQ(busy.Run("SELECT 'still here'"), "still here");
}

// One address group holding more than its share of the accounts' connections, each running a
// statement, keeps no other group out: a sign-in from another group ends the group's longest
// running ones, down to its share (half of the accounts' most here), while a sign-in from the
// group itself still waits.
TEST_F(SignInAttacksOnTheServer, OneAddressGroupHoldsNoMoreThanItsShareOnceAnotherGroupSignsIn) {
  this->OnStore(
      "CREATE OR REPLACE FUNCTION signin_account_connections_most() RETURNS integer LANGUAGE sql STABLE "
      "AS $$ SELECT 4 $$");
  const std::string connection = *this->storage_->PlayerSettings().connectionString;
  std::vector<std::unique_ptr<RawConnection>> busy;
  for (int account = 0; account < 2; ++account) {
    SignInService& phone = this->NewService();
    this->Signed(phone.SignInAnonymously());
    for (int held = 0; held < 2; ++held) {
      busy.push_back(std::make_unique<RawConnection>(connection, phone.CurrentCaller().login));
      busy.back()->Send("SELECT pg_sleep(30)");
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
  const auto running = [&](const RawConnection& held) {
    return this->OnStore("SELECT count(*) FROM pg_stat_activity WHERE state = 'active' AND pid = " +
                         std::to_string(held.Pid()));
  };
  const auto fromItsGroup = this->Settle(this->NewService().SignInAnonymously());
  EXPECT_TRUE(fromItsGroup.IsFaulted() && fromItsGroup.Error().find("full") != std::string::npos);
  this->OnStore(
      "CREATE OR REPLACE FUNCTION signin_client_address() RETURNS text LANGUAGE sql STABLE "
      "AS $$ SELECT '192.0.2.0/24' $$");
  this->Signed(this->NewService().SignInAnonymously());
  for (std::size_t held = 0; held < busy.size(); ++held) EXPECT_EQ(running(*busy[held]), held < 2 ? "0" : "1") << held;
  this->OnStore("SELECT pg_terminate_backend(pid) FROM signin_account_backends()");
}

// A listener held inside a transaction keeps every later notice in the server's queue, until the
// queue is full and every write that notifies fails; so does one whose client stops reading (the
// server, stuck sending it notices, stays inside the transaction that reads them). While the
// queue is crowded (past any notice here), a write drops its notice rather than fail, and ends the
// players' connections, of the sign-in role and of the accounts, whose transaction is older than
// the holders' bound (a second here).
TEST_F(SignInAttacksOnTheServer, AListenerHeldInATransactionEndsOnceTheNoticeQueueIsCrowded) {
  SignInService& phone = this->NewService();
  database::Client& db = this->PlayerClient(phone);
  phone.SetSessionListener([&db](const database::Caller& caller) { db.SetCaller(caller); });
  const std::string uid = this->Signed(phone.SignInAnonymously()).uid;
  SignInService& holder = this->NewService();
  this->Signed(holder.SignInAnonymously());
  const std::string connection = *this->storage_->PlayerSettings().connectionString;
  RawConnection accountListener(connection, holder.CurrentCaller().login);
  RawConnection signInListener(connection);
  for (RawConnection* listener : {&accountListener, &signInListener}) {
    ASSERT_TRUE(listener->Run("LISTEN realtime_nodes_changed"));
    ASSERT_TRUE(listener->Run("BEGIN"));
    ASSERT_TRUE(listener->Run("SET LOCAL idle_in_transaction_session_timeout = 0"));
  }
  RawConnection notReading(connection, holder.CurrentCaller().login);
  ASSERT_TRUE(notReading.Run("LISTEN flood"));
  this->OnStore("SELECT count(pg_notify('flood', repeat('x', 7000) || g)) FROM generate_series(1, 2000) g");
  EXPECT_FALSE(this->Settle(db.Ref("Data-Users/" + uid).SetRawJson("1")).IsFaulted());
  this->OnStore(
      "CREATE OR REPLACE FUNCTION signin_notice_queue_most() RETURNS double precision LANGUAGE sql IMMUTABLE "
      "AS $$ SELECT 0 $$");
  this->OnStore(
      "CREATE OR REPLACE FUNCTION signin_notice_holder_seconds() RETURNS integer LANGUAGE sql IMMUTABLE "
      "AS $$ SELECT 1 $$");
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  EXPECT_FALSE(this->Settle(db.Ref("Data-Users/" + uid).SetRawJson("2")).IsFaulted());
  EXPECT_EQ(accountListener.Run("SELECT 'still here'"), std::nullopt);
  EXPECT_EQ(signInListener.Run("SELECT 'still here'"), std::nullopt);
  EXPECT_EQ(notReading.Run("SELECT 'still here'"), std::nullopt);
}

// Wrong passwords are counted for one e-mail from one address group and for any e-mails from it,
// sign-ins for one account, each in a window: past one, even the right password answers "try
// again later"; a right password is not counted as a wrong one.
TEST_F(SignInAttacksOnTheServer, PasswordGuessesAndSignInsAreBoundedPerWindow) {
  const auto bound = [this](const char* function, int most) {
    this->OnStore("CREATE OR REPLACE FUNCTION " + std::string(function) +
                  "() RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT " + std::to_string(most) + " $$");
  };
  bound("signin_wrong_passwords_per_window", 3);
  bound("signin_wrong_passwords_per_address_per_window", 5);
  bound("signin_signins_per_window", 6);
  for (const char* email : {"victim@example.org", "other@example.org"}) {
    SignInService& owner = this->NewService();
    this->Signed(owner.SignInAnonymously());
    this->Signed(owner.LinkWithCredential(Credential::EmailAndPassword(email, "right")));
  }
  const auto signIn = [this](const char* email, const char* password) {
    return this->Settle(this->NewService().SignInWithEmailAndPassword(email, password));
  };
  const auto laterAnswer = [](const auto& answer) {
    return answer.IsFaulted() && answer.Error().find("try again later") != std::string::npos;
  };
  for (int tried = 0; tried < 3; ++tried) {
    const auto wrong = signIn("victim@example.org", "wrong");
    EXPECT_TRUE(wrong.IsFaulted() && !laterAnswer(wrong)) << tried;
    if (tried == 0) {
      EXPECT_FALSE(signIn("victim@example.org", "right").IsFaulted()) << "a right one between";
    }
  }
  EXPECT_TRUE(laterAnswer(signIn("victim@example.org", "right"))) << "the fourth wrong one is past";
  EXPECT_TRUE(laterAnswer(signIn("Victim@Example.org", "wrong"))) << "the same e-mail written otherwise";
  EXPECT_FALSE(signIn("other@example.org", "right").IsFaulted());
  EXPECT_TRUE(signIn("other@example.org", "wrong").IsFaulted());
  EXPECT_TRUE(signIn("other@example.org", "wrong").IsFaulted());
  EXPECT_TRUE(laterAnswer(signIn("other@example.org", "right"))) << "the address group's sixth wrong one";
  this->OnStore("UPDATE signin_address_creations SET window_start = now() - interval '601 seconds'");
  for (int signedIn = 0; signedIn < 6; ++signedIn)
    EXPECT_FALSE(signIn("other@example.org", "right").IsFaulted()) << signedIn;
  EXPECT_TRUE(laterAnswer(signIn("other@example.org", "right"))) << "the account's seventh sign-in in the window";
}

// A sign-out ends the account's connections at once, but those of another device's live session.
TEST_F(SignInAttacksOnTheServer, ASignOutEndsTheConnectionsOfItsAccountButAnotherLiveSessions) {
  const std::string connection = *this->storage_->PlayerSettings().connectionString;
  SignInService& phone = this->NewService();
  this->Signed(phone.SignInWithCredential(this->GamesPlayer("g-two-devices")));
  RawConnection phoneBound(connection, phone.CurrentCaller().login);
  ASSERT_TRUE(phoneBound.Run("SELECT signin_bind(" + phoneBound.Literal(phone.CurrentCaller().sessionToken) + ")"));
  SignInService& tablet = this->NewService();
  this->Signed(tablet.SignInWithCredential(this->GamesPlayer("g-two-devices")));
  const database::ServerLogin tabletLogin = tablet.CurrentCaller().login;
  RawConnection tabletBound(connection, tabletLogin);
  ASSERT_TRUE(tabletBound.Run("SELECT signin_bind(" + tabletBound.Literal(tablet.CurrentCaller().sessionToken) + ")"));
  RawConnection signIn(connection);
  const auto signOut = [&](SignInService& device) {
    ASSERT_TRUE(signIn.Run("SELECT signin_end_session(" + signIn.Literal(device.CurrentCaller().sessionToken) + ")"));
  };
  signOut(tablet);
  EXPECT_EQ(tabletBound.Run("SELECT 'still here'"), std::nullopt);
  EXPECT_FALSE(this->LogsIn(tabletLogin));
  EXPECT_EQ(phoneBound.Run("SELECT 'still here'"), "still here");
  signOut(phone);
  EXPECT_EQ(phoneBound.Run("SELECT 'still here'"), std::nullopt);
}

// What an account's role could create would keep it from being dropped once the account goes;
// advisory locks held by the thousand would fill the server's lock table for every connection, a
// prepared transaction would hold its locks with no connection to end, pg_notify fills the
// server's notice queue and pg_logical_emit_message the write-ahead log at one statement's speed.
TEST_F(SignInAttacksOnTheServer, AnAccountsRoleCreatesNothingKeptAndTakesNoSharedLocksNorNotices) {
  SignInService& phone = this->NewService();
  this->Signed(phone.SignInAnonymously());
  RawConnection player(*this->storage_->PlayerSettings().connectionString, phone.CurrentCaller().login);
  for (const char* refused :
       {"CREATE TEMP TABLE kept (a integer)", "SELECT lo_create(0)", "SELECT lo_creat(-1)",
        "SELECT lo_from_bytea(0, 'x')", "SELECT count(pg_advisory_lock(g)) FROM generate_series(1, 10) g",
        "SELECT pg_try_advisory_lock(1, 2)", "SELECT pg_advisory_lock_shared(1)",
        "SELECT pg_advisory_xact_lock(7131904)", "BEGIN; PREPARE TRANSACTION 'kept'",
        "SELECT pg_notify('realtime_nodes_changed', 'x')",
        "SELECT pg_logical_emit_message(false, 'flood', repeat('x', 1000))",
        "SELECT pg_logical_emit_message(true, 'flood', '\\x00'::bytea)"}) {
    EXPECT_EQ(player.Run(refused), std::nullopt) << refused;
    player.Run("ROLLBACK");
  }
  RawConnection signIn(*this->storage_->PlayerSettings().connectionString);
  for (const char* refused : {"SELECT pg_advisory_lock(1)", "SELECT pg_notify('realtime_nodes_changed', 'x')",
                              "SELECT pg_logical_emit_message(false, 'flood', 'x')"})
    EXPECT_EQ(signIn.Run(refused), std::nullopt) << "nor may the sign-in role: " << refused;
}

// A player could fill the server's log: a DO block raising log lines of its choosing as fast as a
// statement runs, a statement of megabytes failing on purpose, logged whole each time, or an error
// that quotes the megabytes it could not take.
TEST_F(SignInAttacksOnTheServer, NoPlayerWritesTheServersLogAtWill) {
  database::InstallDatabaseRules(this->storage_->Operator().get(), database::testing::GameDatabaseRules().dump());
  SignInService& phone = this->NewService();
  this->Signed(phone.SignInAnonymously());
  const std::string connection = *this->storage_->PlayerSettings().connectionString;
  RawConnection signIn(connection), player(connection, phone.CurrentCaller().login);
  const std::string marker = "logged" + crypto::RandomHex(8);
  for (RawConnection* raw : {&signIn, &player}) {
    EXPECT_EQ(raw->Run("DO $$ BEGIN RAISE LOG '%', repeat('x', 1000); END $$"), std::nullopt);
    EXPECT_EQ(raw->Run("SHOW log_min_error_statement"), "panic");
    EXPECT_EQ(raw->Run("SHOW log_min_messages"), "fatal");
    EXPECT_EQ(raw->Run("SELECT ('" + marker + "' || repeat('z', 100000))::int"), std::nullopt);
  }
  // The test server's log, where this run may read it.
  if (const char* dir = std::getenv("GAME_TEST_PG_DIR")) {
    std::ifstream log(std::string(dir) + "/server.log");
    const std::string logged((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_EQ(logged.find(marker), std::string::npos);
  }
  // An account's role as an older install left it gets the bound at the next install.
  this->OnStore("ALTER ROLE " + phone.CurrentCaller().login.role + " RESET log_min_messages");
  this->storage_->Operator();
  EXPECT_EQ(RawConnection(connection, phone.CurrentCaller().login).Run("SHOW log_min_messages"), "fatal");
  EXPECT_EQ(signIn.Run("SELECT count(*) FROM realtime_select('/GameConfig', '', 'zzz')"), "0")
      << "the owner's functions still run";
}

// A login's secret works while its session lives: a sign-out clears it, a refresh or another
// sign-in replaces it, and the role logs in no more once the session's time is up.
TEST_F(SignInAttacksOnTheServer, ALoginHoldsOnlyAsLongAsItsSession) {
  enum class Then { SignOut, Refresh, SignInAgain, Expire };
  for (const Then then : {Then::SignOut, Then::Refresh, Then::SignInAgain, Then::Expire}) {
    const auto admin = this->storage_->Operator();
    const std::string lifetime = then == Then::Expire ? "2" : "3600";
    const std::string shortened =
        "CREATE OR REPLACE FUNCTION signin_session_seconds() RETURNS integer "
        "LANGUAGE sql IMMUTABLE AS $$ SELECT " +
        lifetime + " $$";
    database::RunStatement(admin.get(), shortened.c_str());
    const std::string label = then == Then::SignOut       ? "signed out"
                              : then == Then::Refresh     ? "refreshed"
                              : then == Then::SignInAgain ? "signed in again"
                                                          : "expired";
    SignInService& phone = this->NewService();
    this->Signed(phone.SignInWithCredential(this->GamesPlayer("g-" + label)));
    const database::ServerLogin login = phone.CurrentCaller().login;
    ASSERT_TRUE(this->LogsIn(login)) << label;
    if (then == Then::SignOut) {
      RawConnection signIn(*this->storage_->PlayerSettings().connectionString);
      EXPECT_TRUE(signIn.Run("SELECT signin_end_session(" + signIn.Literal(phone.CurrentCaller().sessionToken) + ")"));
    } else if (then == Then::Refresh || then == Then::SignInAgain) {
      // The same account's new secret logs in, though the sign-in again ended the older session.
      this->Signed(then == Then::Refresh ? phone.RefreshSession()
                                         : phone.SignInWithCredential(this->GamesPlayer("g-" + label)));
      EXPECT_EQ(phone.CurrentCaller().login.role, login.role);
      EXPECT_TRUE(this->LogsIn(phone.CurrentCaller().login)) << label;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    }
    EXPECT_FALSE(this->LogsIn(login)) << label;
  }
}

}  // namespace
}  // namespace engine::signin
