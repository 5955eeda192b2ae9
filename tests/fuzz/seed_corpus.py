#!/usr/bin/env python3
"""Seeds the fuzz corpora (corpus/<target>/) from tests/fixtures and the fake backend's seed.

    seed_corpus.py [FUZZ_REPLAY]

Entries are named by the SHA-1 of their bytes, so running it again adds nothing twice. The
box records are written by FUZZ_REPLAY (any of the normal build's fuzz_replay_<target>
programs, e.g. fuzz_replay_box_record) with the
codec itself; without it that corpus is left as it is.
"""
import hashlib
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
FIXTURES = os.path.join(ROOT, "tests", "fixtures")
SEED = os.path.join(ROOT, "tools", "fake_backend", "seed")
CORPUS = os.path.join(HERE, "corpus")

# Fixture files and (seed file, list) pairs of each record family.
RECORDS = {
    "records_conversation": (
        ["conversation_page.json", "conversation_row_full.json", "group_list.json"],
        [("conversations.json", "conversations"), ("conversations.json", "buyer_details"),
         ("inbox_tools.json", "tags"), ("inbox_tools.json", "views"), ("team.json", "groups")]),
    "records_message": (
        ["message_page.json", "message_row_full.json"],
        [("messages.json", "messages"), ("catalogue.json", "stickers")]),
    "records_realtime": (
        ["realtime_message_full.json", "realtime_message_minimal.json",
         "realtime_message_bad_buyer_id.json"], []),
    "records_order": (["order_detail.json", "order_list.json"], [("orders.json", "orders")]),
    "records_product": (["product_list.json"], [("catalogue.json", "products")]),
    "records_voucher": (["voucher_list.json"], [("catalogue.json", "vouchers")]),
    "records_store": (
        ["store_list.json", "omnichannel_stores.json", "tts_store_list.json", "store_issues.json",
         "tokopedia_integrations.json", "channel_groups.json"],
        [("stores.json", "stores"), ("stores.json", "omnichannel_stores"),
         ("world.json", "channels"), ("world.json", "tokopedia_integrations")]),
    "records_user": (["login_reply.json", "agent_list.json"], [("team.json", "agents")]),
    "records_quick_reply": (
        ["quick_reply_list.json", "category_list.json", "shortcut_list.json"],
        [("templates.json", "categories"), ("templates.json", "quick_replies")]),
    "records_auto_reply": (["auto_reply_list.json"], [("templates.json", "auto_replies")]),
    "records_assistant": (
        ["assistant_detail.json", "assistant_list.json", "assistant_preview_reply.json"],
        [("templates.json", "assistants")]),
    "records_settings": (
        ["settings.json", "feature_flags.json", "changelog_list.json", "vault_reply.json"],
        [("world.json", "changelogs")]),
}

# Rows taken from each seed list, spread over it.
ROWS_PER_LIST = 6


def write(target, data):
    if isinstance(data, str):
        data = data.encode("utf-8")
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, hashlib.sha1(data).hexdigest())
    if not os.path.exists(path):
        with open(path, "wb") as out:
            out.write(data)


def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


def spread(rows):
    if len(rows) <= ROWS_PER_LIST:
        return rows
    step = len(rows) / ROWS_PER_LIST
    return [rows[int(i * step)] for i in range(ROWS_PER_LIST)]


def seed_records():
    for target, (fixtures, lists) in RECORDS.items():
        for name in fixtures:
            with open(os.path.join(FIXTURES, name), "rb") as f:
                write(target, f.read())
        for seed_file, key in lists:
            with open(os.path.join(SEED, seed_file), encoding="utf-8") as f:
                rows = spread(json.load(f)[key])
            for row in rows:
                write(target, compact(row))
            write(target, compact({"status": True, "message": "ok", "data": rows}))
    with open(os.path.join(SEED, "world.json"), encoding="utf-8") as f:
        world = json.load(f)
    for key in ("default_settings", "user_settings", "features"):
        write("records_settings", compact({"data": world[key]}))
    with open(os.path.join(SEED, "users.json"), encoding="utf-8") as f:
        for entry in json.load(f)["users"]:
            write("records_user", compact({"data": {"user": entry["user"], "token": "t"}}))


def seed_sse():
    with open(os.path.join(FIXTURES, "realtime_message_full.json"), encoding="utf-8") as f:
        payload = compact(json.load(f))
    # The first byte seeds the chunking of the rest.
    streams = [
        "id: 1\nevent: message\ndata: " + payload + "\n\n",
        ": keep-alive\n\n",
        "event: ping\ndata:\n\nid: 2\nevent: message\ndata: {\"a\":\ndata: 1}\n\n",
        "id: 3\r\nevent: message\r\ndata: teks 😊 ä\r\n\r\n\n\ndata: tail",
        "data: \xff\xfe\n\nid: 4\ndata: after\n\n",
        "\n\n\n\nretry: 10\nid:\nevent:\ndata:\n\n",
    ]
    for i, stream in enumerate(streams):
        raw = stream.encode("utf-8", "surrogateescape") if "\xff" not in stream else (
            stream.encode("latin-1"))
        write("sse_stream", bytes([i * 37 % 256]) + raw)


def seed_links():
    texts = [
        "Cek di https://toko-contoh.test/produk/123?warna=merah ya kak",
        "www.contoh.test dan http://a.test:8080/x_(y) lalu https:www.b.test",
        "email kami: cs@toko-contoh.test, <b>bold</b>",
        "tanpa tautan sama sekali 😊",
        "https://" + "a" * 300 + ".test/" + "%" * 50,
    ]
    with open(os.path.join(SEED, "messages.json"), encoding="utf-8") as f:
        for message in json.load(f)["messages"]:
            content = message.get("content") or ""
            if ("http" in content or "www." in content) and len(texts) < 15:
                texts.append(content)
    for text in texts:
        write("message_links", text)


def message_texts():
    """A few message contents of the fixtures and the seed, and texts around the web addresses
    they hold (their messages hold none in the text itself)."""
    contents, addresses = [], []

    def walk(v):
        if isinstance(v, dict):
            for k, x in v.items():
                if k == "content" and isinstance(x, str) and x:
                    contents.append(x)
                else:
                    walk(x)
        elif isinstance(v, list):
            for x in v:
                walk(x)
        elif isinstance(v, str) and v.startswith(("http://", "https://")):
            addresses.append(v)

    for path in (os.path.join(FIXTURES, "message_page.json"),
                 os.path.join(FIXTURES, "message_row_full.json"),
                 os.path.join(SEED, "messages.json")):
        with open(path, encoding="utf-8") as f:
            walk(json.load(f))
    contents = sorted(set(contents))
    addresses = sorted(set(addresses))
    texts = [c for c in contents if "\n" in c or "http" in c.lower()][:3] + spread(contents)[:3]
    for i, address in enumerate(spread(addresses)[:4]):
        texts.append(contents[i % len(contents)] + " " + address + " " + address[:-1])
    return texts


def seed_text_layout():
    texts = [
        "https://toko-contoh.test/produk/123?warna=merah",
        "Cek https://toko-contoh.test/a ya, https://toko-contoh.test/a lagi dan www.b.test",
        "www.contoh.test saja tanpa skema",
        "lihat http:www.contoh.test atau https:www.contoh.test/x_(1)",
        "HTTPS://BESAR.TEST bukan tautan, httpx://a.test juga, tapi http://a.b",
        "😊 https://a.test/😊 ä www.ä.test http://a.b.c.d.e.f.g.h/%zz#frag",
        "teks\nbaris https://a.test\n\thttps://b.test/?q=1&r=2",
    ]
    for text in texts + message_texts():
        write("message_text_layout", text)


def seed_auth_links():
    links = [
        "pnchat://app/active?key=abc",
        "pnchat://app/reset-password?key=abc",
        "PNCHAT://app/reset-password/active?key=k&key=second",
        "pnchat://active?key=k",
        "pnchat://app/reset-passwords?key=k",
        "pnchat://app/reset-password?key=",
        "pnchat://app/reset-password?key=a%26b%3Dc%20d%2F..%2F%3F%23",
        "pnchat://app/%61ctive?key=%F0%9F%98%8A%ff%2B+x",
        "pnchat:/reset-password?key=rahasia-123#frag",
        "pnchat://user:pw@[::1]:80//active//?x=1&key=k;y",
        "pnchat://store-authorized",
        "https://app/active?key=abc",
    ]
    for link in links:
        write("auth_link", link)


def seed_deployment():
    files = [
        "[deployment]\nbackend_url=https://api.example.com/\nsecret_store_host=vault.example.com\n"
        "connectivity_probe_url=https://www.example.com/\n",
        "[deployment]\nbackend_url=http://127.0.0.1:8080/api?x=1#f\n"
        "crash_report_dsn=https://key@reports.example.com/path/42\n"
        "secret_store_token = \"a b\"\nsecret_store_loopback_http=true\n"
        "help_guide_url=https://help.example.com/guide\n",
        "[deployment]\nbackend_url=https://user:pw@api.example.com\ncrash_report_dsn=nonsense\n"
        "[other]\nbackend_url=x\n",
        "\xef\xbb\xbf[deployment]\r\nbackend_url = \"https://api.example.com/v1/\"\r\n"
        "connectivity_probe_url=https://%zz\r\n",
        "[deployment]\nguide_shopee_url=https://guide.example/shopee\n"
        "guide_lazada_narrow_url=http://guide.example/lazada\nguide_phone_class_url=/local/page\n"
        "guide_tokopedia_url=https://user@guide.example/t\nguide_desktop_class_url=javascript:x\n",
    ]
    for text in files:
        write("deployment_settings", text.encode("latin-1") if "\xef" in text else text)


def seed_links_app():
    arguments = [
        "pelnari_chat\0pnchat://login?token=abc&redirect=home",
        "pnchat://auth/callback?code=123&state=x%20y",
        "--flag\0https://example.com/\0pnchat:open",
        "pnchat://[::1]:80/path#frag\0pnchat://second",
        "PNCHAT://Host/Ä?q=😊",
    ]
    for text in arguments:
        write("app_link", text)


def seed_dates():
    texts = {"2024-01-05", "2024-01-05 10:00", "2024-01-05T10:00:00.123Z",
             "20240105T100000+0700", "2024-02-30T25:61:61", "+002024-01-05T10:00:00,5 -03:30",
             "08:30", "8:5:59", "-0001-01-01T00:00:00Z"}

    def walk(value):
        if isinstance(value, dict):
            for child in value.values():
                walk(child)
        elif isinstance(value, list):
            for child in value:
                walk(child)
        elif isinstance(value, str) and len(value) >= 10 and value[:4].isdigit() and \
                value[4] == "-" and len(texts) < 40:
            texts.add(value)

    for folder in (FIXTURES, SEED):
        for name in sorted(os.listdir(folder)):
            if name.endswith(".json"):
                with open(os.path.join(folder, name), encoding="utf-8") as f:
                    walk(json.load(f))
    for text in sorted(texts):
        write("iso_dates", text)


def seed_link_previews():
    pages = [
        "<!DOCTYPE html>\n<html lang=\"id\"><head>\n<meta charset=\"utf-8\">\n"
        "<title>Gadget Murah Jaya</title>\n"
        "<meta property=\"og:title\" content=\"Promo Gajian &amp; Gratis Ongkir\">\n"
        "<meta property=\"og:description\" content=\"Diskon sampai 40% untuk ring light\">\n"
        "<meta property=\"og:image\" content=\"/gambar/produk.png\">\n"
        "</head><body><h1>Promo</h1></body></html>\n",
        "<html><head><title>Tidak ada</title></head></html>",
        "<head><META NAME='description' CONTENT='Kaos &#x1F600; &#128512; &lt;b&gt;'>"
        "<meta name=twitter:title content=Judul><meta name=\"twitter:image\" "
        "content=\"https://cdn.toko-contoh.test/a.jpg?x=1&amp;y=2\"></head>",
        "<TITLE lang=id>\n  Baris  satu\n\tbaris dua &nbsp;&quot;&apos;&amp;amp;\n</TITLE>"
        "<meta property=\"og:image:url\" content=\"javascript:alert(1)\">",
        "<meta property=\"og:title\" content=\"\"><meta property=\"og:title\" content=\"dua\">"
        "<meta content=\"tanpa nama\"><meta property=\"og:image\" content=\"//lain.test/p.png\">"
        "<title>" + "panjang " * 40 + "</title>",
        "<meta property=\"og:description\" content=\"&#0; &#xD800; &#1114112; &#x10FFFF; "
        "&#99999999999;\"><title>a</title></head><title>sesudah head</title>",
        "<title>" + "\U0001F600" * 120 + "</title>"
        "<meta name=\"description\" content=\"" + "kata " * 59 + "\U0001F600\U0001F600\">",
        "\ufeff<title>tanpa penutup <meta property=og:title content='x",
    ]
    for page in pages:
        write("link_preview", page)


def hand_over_frame(arguments, cut_seed=0):
    payload = b"".join(a.encode("utf-8") + b"\0" for a in arguments)
    return bytes([cut_seed]) + len(payload).to_bytes(4, "big") + payload


def seed_hand_overs():
    frames = [
        hand_over_frame(["pnchat://app/active?key=abc"]),
        hand_over_frame(["--minimized", "", "pnchat://app/reset-password?key=k", "\u00e4\U0001F600"],
                        7),
        hand_over_frame([], 3),
        hand_over_frame(["a"], 200) + b"sisa",
        bytes([1]) + (2).to_bytes(4, "big") + b"ab",
        bytes([2]) + (0x8001).to_bytes(4, "big") + b"a" * 64,
        bytes([5]) + (4).to_bytes(4, "big") + b"\xff\xfe\0\0",
        bytes([9]) + b"\0\0",
    ]
    for frame in frames:
        write("hand_over_frame", frame)


def seed_update_versions():
    sets = [
        ["1.5.0", "1.4.9"],
        ["1.5.0-beta.2", "1.5.0-beta.11", "1.5.0"],
        ["1.5.0+45", "1.5.0", "1.5.0+46"],
        ["1.5.0-rc.1+build.5", "1.5.0-rc.1", "1.5.0-rc.1.0"],
        ["999999999.0.0", "1000000000.0.0", "18446744073709551616.0.0"],
        ["1.04.0", "v1.4.0", "1.4"],
        ["1.0.0-01", "1.0.0-0a", "1.0.0--"],
        ["1.0.0-alpha", "1.0.0-alpha.1", "1.0.0-alpha.beta"],
        ["1.0.0\n", " 1.0.0", "1.0.0-\u0661"],
    ]
    for versions in sets:
        write("update_version", "\0".join(versions))


def zip_archive(entries):
    """A zip of (name, data, compress, is_link) entries, names written as given."""
    import io
    import zipfile
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for name, data, compress, is_link in entries:
            info = zipfile.ZipInfo(name, date_time=(2024, 1, 5, 10, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED if compress else zipfile.ZIP_STORED
            if is_link:
                info.create_system = 3
                info.external_attr = (0o120777 << 16)
            archive.writestr(info, data)
    return buffer.getvalue()


def seed_installer_archives():
    archives = [
        [("readme.txt", b"baca", False, False), ("setup/", b"", False, False),
         ("setup/b.exe", b"MZ b", False, False), ("a.exe", b"MZ a" * 50, True, False)],
        [("readme.txt", b"baca", False, False), ("../PelnariChat-Setup.exe", b"MZ", False, False)],
        [("setup\\..\\..\\Setup.exe", b"MZ", True, False)],
        [("C:Setup.exe", b"MZ", False, False), ("/tmp/Setup.exe", b"MZ", False, False)],
        [("tautan", b"../../elsewhere", False, True), ("tautan/a.exe", b"MZ", False, False)],
        [("a", b"berkas", False, False), ("a/b.exe", b"MZ", False, False)],
        [("dua.exe", b"MZ 1", False, False), ("dua.exe", b"MZ 2", True, False)],
    ]
    for entries in archives:
        write("installer_archive", zip_archive(entries))
    write("installer_archive", b"PK\x05\x06" + b"\0" * 18)


def seed_log_redaction():
    argument_lists = [
        ["/opt/pelnari_chat", "pnchat://app/reset-password?key=s3cret&email=a@b.c"],
        ["pnchat://app/active?key=rahasia%zz", "--verbose"],
        ["pnchat:/active?key=rahasia satu#frag?token=juga", "C:\\Apps\\chat.exe"],
        ["pnchat://app/#x?key=rahasia", "pnchat://store"],
        ["https://toko-contoh.test/a?token=abc;def&&=kosong&tanpa"],
        ["PNCHAT://app/active?key=%F0%9F%98%8A%ff&key=kedua", "p:x?k=vvv"],
    ]
    for arguments in argument_lists:
        write("log_redaction", "\0".join(arguments))


def seed_notification_payloads():
    payloads = [
        '{"buyerId":90002,"storeId":501,"buyerName":"Sari"}',
        '{"buyerId":90002.5,"storeId":501}',
        '{"buyerId":"90002","storeId":"501"}',
        '{"buyerId":9e15,"storeId":-9000000000000001}',
        '{"buyerId":1e400,"storeId":-0.0}',
        '{"storeId":1,"buyerId":2,"buyerId":3}',
        '[90002,501]',
        'buyerId=90002&storeId=501',
        '{"buyerId":1,"storeId":2}\n{"buyerId":3}',
    ]
    for payload in payloads:
        write("notification_payload", payload)


def seed_http_bodies():
    with open(os.path.join(FIXTURES, "login_reply.json"), "rb") as f:
        login = f.read()
    replies = [
        b"application/json; charset=utf-8\n" + login,
        b"application/json\n",
        b"application/json\n  \r\n",
        b"text/json\n\"teks\"",
        b"application/problem+json\n{\"title\":\"x\",\"status\":422}",
        b"application/json\n12.5e3",
        b"application/json\n1,2",
        b"application/json\n]",
        b"application/json\n\xef\xbb\xbf{\"a\":1}",
        b"APPLICATION/JSON ; charset=latin-1\n{\"a\":\"\xe9\"}",
        b"text/html; charset=utf-8\n<html><body>Bad Gateway</body></html>",
        b"text/plain\n\xff\xfe\0teks",
        b"\n{\"tanpa\":\"jenis\"}",
        b"application/json\n" + b"[" * 1030 + b"]" * 1030,
    ]
    for reply in replies:
        write("http_body", reply)


def seed_box(replay):
    inputs = [os.path.join(FIXTURES, n) for n in
              ("message_page.json", "message_row_full.json", "settings.json")]
    with open(os.path.join(SEED, "world.json"), encoding="utf-8") as f:
        world = json.load(f)
    extra = os.path.join(CORPUS, ".settings_seed.json")
    with open(extra, "w", encoding="utf-8") as f:
        json.dump([world["default_settings"], world["user_settings"]], f)
    try:
        subprocess.run([replay, "--box-seeds", *inputs, extra,
                        os.path.join(CORPUS, "box_record")], check=True)
    finally:
        os.remove(extra)


def main():
    seed_records()
    seed_sse()
    seed_links()
    seed_deployment()
    seed_links_app()
    seed_dates()
    seed_text_layout()
    seed_auth_links()
    seed_link_previews()
    seed_hand_overs()
    seed_update_versions()
    seed_installer_archives()
    seed_log_redaction()
    seed_notification_payloads()
    seed_http_bodies()
    if len(sys.argv) > 1:
        seed_box(sys.argv[1])


if __name__ == "__main__":
    main()
