#!/usr/bin/env python3
"""Writes the fake backend's seeded world (every *.json here but users.json).

Deterministic: the same script always writes the same files. Times are written relative to
ANCHOR; the backend moves them all so that ANCHOR becomes the moment it starts.
Run: python3 tools/fake_backend/seed/make_seed.py
"""
import json
import random
from datetime import datetime, timedelta, timezone
from pathlib import Path

HERE = Path(__file__).resolve().parent
WIB = timezone(timedelta(hours=7))
ANCHOR = datetime(2024, 6, 3, 9, 0, 0, tzinfo=WIB)
rnd = random.Random(20240603)


def iso(moment):
    return moment.isoformat(timespec="seconds")


def plain(moment):
    return moment.strftime("%Y-%m-%d %H:%M:%S")


def pic(name):
    return f"fakefiles:{name}.png"


def write(name, data):
    """One row a line: small files that still diff well."""
    def dump(value):
        return json.dumps(value, ensure_ascii=False, separators=(",", ":"))

    parts = []
    for key, value in data.items():
        if isinstance(value, list) and value and isinstance(value[0], dict):
            rows = ",\n  ".join(dump(row) for row in value)
            parts.append(f"{dump(key)}: [\n  {rows}\n ]")
        else:
            parts.append(f"{dump(key)}: {dump(value)}")
    (HERE / name).write_text("{\n " + ",\n ".join(parts) + "\n}\n", encoding="utf-8")


# --- channels and stores --------------------------------------------------------------------

CHANNELS = [
    {"channel_id": 128, "channel_name": "Tokopedia", "channel_thumb": pic("channels/tokopedia"),
     "channel_type": "MARKETPLACE"},
    {"channel_id": 64, "channel_name": "Shopee", "channel_thumb": pic("channels/shopee"),
     "channel_type": "MARKETPLACE"},
    {"channel_id": 4, "channel_name": "Lazada", "channel_thumb": pic("channels/lazada"),
     "channel_type": "MARKETPLACE"},
    {"channel_id": 131076, "channel_name": "TikTok Shop", "channel_thumb": pic("channels/tiktok"),
     "channel_type": "SOCIAL_COMMERCE"},
]
CHANNEL = {c["channel_id"]: c for c in CHANNELS}

# store id, channel, name, catalogue, expired, omnichannel id, group
STORES = [
    (501, 128, "Batik Nusantara Official", "batik", False, 9001, "CS Pagi"),
    (502, 128, "Gadget Murah Jaya", "gadget", False, None, "Tim Elektronik"),
    (503, 128, "Dapur Bunda Store", "dapur", True, 9004, None),
    (601, 64, "Batik Nusantara", "batik", False, 9002, "CS Pagi"),
    (602, 64, "Kosmetik Cantik ID", "beauty", False, None, "CS Malam"),
    (603, 64, "Sepatu Lari Pro", "sepatu", True, None, None),
    (701, 4, "Batik Nusantara Lazada", "batik", False, None, "CS Malam"),
    (702, 4, "Elektronik Hemat", "gadget", False, None, "Tim Elektronik"),
    (801, 131076, "Batik Nusantara Live", "batik", False, 9003, "Tim Fashion"),
    (802, 131076, "Skincare Glowing", "beauty", True, None, None),
]


def make_stores():
    stores = []
    for store_id, channel_id, name, _, expired, omni, group in STORES:
        created = ANCHOR - timedelta(days=300 - store_id % 100 * 7)
        slug = name.lower().replace(" ", "")
        store = {
            "channel_name": CHANNEL[channel_id]["channel_name"],
            "channel_id": channel_id,
            "channel_user_id": f"{slug[:14]}@tokoku.example" if channel_id == 4 else f"{slug[:14]}",
            "store_name": name,
            "store_id": store_id,
            "is_active": store_id != 503,
            "created_at": iso(created),
            "img_thumb": pic(f"stores/{store_id}"),
            "tokopedia_shop_type": ("official_store" if store_id == 501 else "power_merchant")
            if channel_id == 128 else None,
            "is_expired": expired,
            "is_omnichannel": omni is not None,
            "group_name": group,
            "store_expired_at": iso(ANCHOR - timedelta(days=3)) if expired
            else iso(ANCHOR + timedelta(days=60 + store_id % 50)),
            "connected_store": {
                "channel_id": channel_id, "channel_name": CHANNEL[channel_id]["channel_name"],
                "omni_store_id": omni, "store_name": f"Gudang {name}",
                "img_thumb": pic(f"stores/omni-{omni}"), "is_integrated_chat": True,
            } if omni else None,
            "omni_store_id": omni,
        }
        if channel_id == 131076:
            store["is_integrated_chat"] = store_id == 801
        stores.append(store)
    return stores


def make_omnichannel():
    offered = [
        (9101, 128, "Toko Kain Solo"), (9102, 64, "Kain Solo Official"),
        (9103, 64, "Aksesoris Batik"), (9104, 4, "Kain Solo Lazada"),
        (9105, 131076, "Kain Solo Live"),
    ]
    return [{
        "company_id": 7, "channel_id": ch, "channel_name": CHANNEL[ch]["channel_name"],
        "channel_user_id": name.lower().replace(" ", "_"), "store_name": name, "store_id": sid,
        "is_active": True, "channel_full_name": f"{CHANNEL[ch]['channel_name']} - {name}",
        "is_expired": False,
    } for sid, ch, name in offered]


# --- catalogue ------------------------------------------------------------------------------

CATALOGUES = {
    "batik": ([("Kemeja Batik Pria Lengan Panjang", 189000), ("Kemeja Batik Pria Lengan Pendek", 159000),
               ("Dress Batik Wanita Modern", 249000), ("Blus Batik Kerja", 139000),
               ("Kain Batik Tulis Solo", 450000), ("Kain Batik Cap Pekalongan", 175000),
               ("Outer Batik Kimono", 129000), ("Rok Batik Lilit", 119000),
               ("Sarimbit Batik Keluarga", 599000), ("Masker Kain Batik", 15000),
               ("Selendang Batik Sutra", 210000), ("Celana Kulot Batik", 135000),
               ("Tas Batik Anyaman", 95000), ("Blangkon Jogja", 65000)],
              ["S", "M", "L", "XL"]),
    "gadget": ([("Earphone Bluetooth TWS", 129000), ("Powerbank 10000mAh", 189000),
                ("Kabel Data USB-C 1m", 29000), ("Charger Fast Charging 33W", 99000),
                ("Smartwatch Olahraga", 349000), ("Tripod HP Mini", 45000),
                ("Ring Light 26cm", 119000), ("Speaker Bluetooth Portable", 215000),
                ("Mouse Wireless Senyap", 79000), ("Keyboard Mekanik 87 Tombol", 459000),
                ("Casing HP Anti Crack", 25000), ("Tempered Glass Full Cover", 19000),
                ("Holder HP Motor", 55000), ("Flashdisk 64GB", 69000)],
               ["Hitam", "Putih"]),
    "dapur": ([("Panci Set Anti Lengket", 329000), ("Wajan Teflon 28cm", 149000),
               ("Pisau Dapur Set 6 pcs", 89000), ("Talenan Kayu Jati", 59000),
               ("Blender Mini Portable", 139000), ("Rice Cooker 1,8 L", 299000),
               ("Toples Kaca Set 3", 75000), ("Spatula Silikon", 25000)], ["Standar"]),
    "beauty": ([("Serum Vitamin C 20ml", 89000), ("Sunscreen SPF 50 PA++++", 75000),
                ("Facial Wash Gentle", 45000), ("Toner Hydrating 100ml", 65000),
                ("Lip Cream Matte", 39000), ("Cushion Foundation", 129000),
                ("Masker Wajah Clay", 55000), ("Moisturizer Gel 50g", 79000),
                ("Micellar Water 200ml", 49000), ("Body Lotion Brightening", 69000),
                ("Sheet Mask Isi 5", 35000), ("Eyeliner Waterproof", 42000)],
               ["Normal", "Travel Size"]),
    "sepatu": ([("Sepatu Lari Pria Ringan", 379000), ("Sepatu Lari Wanita Breathable", 359000),
                ("Kaos Kaki Olahraga 3 Pasang", 45000), ("Sepatu Trail Anti Slip", 529000),
                ("Insole Sepatu Gel", 59000), ("Tas Pinggang Lari", 85000)],
               ["39", "40", "41", "42", "43"]),
}
PRODUCTS_PER_STORE = 28


def make_products():
    products = {}
    for store_id, channel_id, _, catalogue, _, _, _ in STORES:
        names, variants = CATALOGUES[catalogue]
        rows = []
        for n in range(PRODUCTS_PER_STORE):
            base_name, base_price = names[n % len(names)]
            variant = variants[(n // len(names)) % len(variants)]
            name = base_name if n < len(names) else f"{base_name} - {variant}"
            original = base_price + (n // len(names)) * 10000
            discount = rnd.choice([0, 0, 0.1, 0.15, 0.2, 0.25])
            current = int(round(original * (1 - discount), -2))
            pid = 7000000 + store_id * 100 + n + 1
            rows.append({
                "product_id": pid, "store_id": store_id, "product_name": name,
                "product_img_url": pic(f"products/{pid}"), "current_price": current,
                "original_price": original, "special_price": current if discount else None,
                "price": original,
                "product_url": f"https://{CHANNEL[channel_id]['channel_name'].lower().replace(' ', '')}.example/p/{pid}",
                "product_sku": f"{catalogue[:3].upper()}-{store_id}-{n + 1:03d}",
                "total_available_stock": rnd.choice([0, 3, 12, 25, 40, 75, 120, 230]),
                "attachment_type": 3,
                "min_price": f"{current}.0000",
                "max_price": f"{current + (15000 if len(variants) > 1 else 0)}.0000",
            })
        products[store_id] = rows
    return products


def make_vouchers():
    vouchers = []
    kinds = [("Diskon Pengguna Baru", "BARU", "15000", "0", -10, 20),
             ("Hemat Gajian", "GAJIAN", "0", "10", -3, 4),
             ("Gratis Ongkir Seluruh Indonesia", "ONGKIR", "20000", "0", -20, 10),
             ("Flash Sale Tengah Malam", "FLASH", "0", "25", 2, 3),
             ("Promo Akhir Bulan", "AKHIR", "25000", "0", 8, 14),
             ("Voucher Toko Favorit", "FAV", "0", "5", -40, -5),
             ("Cashback Pembelian Kedua", "LAGI", "10000", "0", -5, 25)]
    for store_id, *_ in STORES:
        for n, (title, code, amount, percent, start, end) in enumerate(kinds):
            vouchers.append({
                "voucher_id": f"VC-{store_id}-{n + 1}", "store_id": store_id,
                "voucher_code": f"{code}{store_id % 100:02d}",
                "discount_amount": f"{amount}.0000" if amount != "0" else "0",
                "discount_percentage": percent,
                "redemption_duration": {"start_time": iso(ANCHOR + timedelta(days=start)),
                                        "end_time": iso(ANCHOR + timedelta(days=end, hours=14))},
                "title": title, "attachment_type": 7,
                "enable": code != "LAGI",
            })
    return vouchers


def make_stickers():
    names = ["Halo", "Terima Kasih", "Siap Kak", "Mohon Ditunggu", "Semangat", "Maaf",
             "Oke", "Love", "Promo", "Sampai Jumpa", "Hehe", "Mantap"]
    rows = []
    for channel_id, prefix, count in [(64, "shopee", 12), (4, "lazada", 8)]:
        for n in range(count):
            rows.append({
                "sticker_package_id": f"{prefix}-pack-1", "sticker_id": f"{prefix}-{n + 1}",
                "sticker_name": names[n], "sticker_url": pic(f"stickers/{prefix}-{n + 1}"),
                "sticker_type": "png", "attachment_type": 6, "channel_id": channel_id,
            })
    return rows


# --- people ---------------------------------------------------------------------------------

AGENTS = [
    (103, "sari.wulandari@toko-contoh.test", "Sari Wulandari", 3, True),
    (104, "rina.marlina@toko-contoh.test", "Rina Marlina", 4, True),
    (105, "agus.pratama@toko-contoh.test", "Agus Pratama", 4, True),
    (106, "fajar.nugroho@toko-contoh.test", "Fajar Nugroho", 4, True),
    (107, "putri.ayu@toko-contoh.test", "Putri Ayu", 4, True),
    (108, "yoga.saputra@toko-contoh.test", "Yoga Saputra", 3, True),
    (109, "nanda.kurnia@toko-contoh.test", "Nanda Kurnia", 4, False),
    (110, "rizky.hidayat@toko-contoh.test", "Rizky Hidayat", 2, True),
    (111, "maya.sari@toko-contoh.test", "Maya Sari", 4, True),
    (112, "hendra.gunawan@toko-contoh.test", "Hendra Gunawan", 4, False),
]
ROLE_NAMES = {1: "Super Admin", 2: "Account Admin", 3: "Admin", 4: "Agent"}
GROUPS = [
    (1, "CS Pagi", "Layanan pelanggan shift pagi (07.00-15.00)", [102, 104, 105], [501, 601]),
    (2, "CS Malam", "Layanan pelanggan shift malam (15.00-23.00)", [106, 107], [602, 701]),
    (3, "Tim Komplain", "Menangani retur, refund dan komplain", [103, 111], []),
    (4, "Tim Fashion", "Produk batik dan fashion", [102, 107, 112], [801]),
    (5, "Tim Elektronik", "Produk gadget dan elektronik", [105, 108], [502, 702]),
]


def make_team():
    agents = [{
        "user_id": uid, "email": email, "name": name, "role_id": role,
        "role_name": ROLE_NAMES[role], "picture": pic(f"avatars/agent-{uid}") if uid % 3 else None,
        "company_id": 7, "is_owner": False, "is_active": active, "is_new_tenant": False,
        "tenant_id": "tenant-demo-7", "isSelected": False,
    } for uid, email, name, role, active in AGENTS]
    groups = [{"group_id": gid, "group_name": name, "description": desc, "user_id": 101,
               "agent_ids": agents_, "store_ids": stores}
              for gid, name, desc, agents_, stores in GROUPS]
    return agents, groups


# --- inbox ----------------------------------------------------------------------------------

FIRST = ["Ani", "Rudi", "Siti", "Bayu", "Dian", "Eko", "Fitri", "Gilang", "Hana", "Indra",
         "Joko", "Kartika", "Lukman", "Mega", "Nur", "Oki", "Puspita", "Rahmat", "Sinta", "Taufik",
         "Umi", "Vina", "Wahyu", "Yulia", "Zaki", "Aditya", "Bella", "Citra", "Dimas", "Endah"]
LAST = ["Lestari", "Saputra", "Rahayu", "Wibowo", "Kusuma", "Hidayat", "Permata", "Siregar",
        "Nasution", "Santoso", "Pertiwi", "Harahap", "Maulana", "Anggraini", "Setiawan"]
# Ids 1 to 3 are the account's fixed priority tags (the program shows them as HIGH, MED, LOW).
TAGS = [(1, "Prioritas Tinggi", "HIGH", "DF4D4D"), (2, "Prioritas Sedang", "MED", "DAB63F"),
        (3, "Prioritas Rendah", "LOW", "519B4C"), (4, "Calon Pembeli", "CP", "43A047"),
        (5, "Retur", "RT", "FB8C00"), (6, "VIP", "VIP", "FDD835"), (7, "Tanya Stok", "TS", "00ACC1"),
        (8, "Grosir", "GR", "6D4C41"), (9, "Pembayaran", "PB", "3949AB"),
        (10, "Pengiriman", "KR", "00897B"), (11, "Garansi", "GS", "5E35B1"),
        (12, "Follow Up", "FU", "C0CA33")]

ORDER_STEPS = ["CREATED", "PROCESS", "PICKED", "PACKED", "SHIPPED", "FINISH"]
MP_STATUS = {"CREATED": "Menunggu Pembayaran", "PROCESS": "Diproses", "PICKED": "Diproses",
             "PACKED": "Siap Dikirim", "SHIPPED": "Sedang Dikirim", "FINISH": "Selesai",
             "CANCELLED": "Dibatalkan", "RETURNED": "Dikembalikan"}
WMS = {"CREATED": "NEW", "PROCESS": "ALLOCATED", "PICKED": "PICKING", "PACKED": "PACKING",
       "SHIPPED": "OUTBOUND", "FINISH": "DELIVERED", "CANCELLED": "CANCELED", "RETURNED": "RETURNED"}
CARRIERS = ["JNE Reguler", "J&T Express", "SiCepat REG", "AnterAja", "GoSend Instant", "Ninja Xpress"]
PAYMENTS = ["Transfer Bank", "GoPay", "ShopeePay", "COD", "OVO", "DANA", "Kartu Kredit"]


def order_number(channel_id, moment, seq):
    if channel_id == 128:
        return f"INV/{moment:%Y%m%d}/MPL/{3651470000 + seq}"
    if channel_id == 64:
        return f"{moment:%y%m%d}{rnd.choice('ABCDEFGHJK')}{seq:04d}{rnd.choice('PQRSTUVWXY')}{rnd.randint(10, 99)}"
    if channel_id == 4:
        return f"{812345600000000 + seq * 137}"
    return f"{576543210987000000 + seq * 911}"


def make_order(seq, store, buyer_id, products, moment, status):
    store_id, channel_id = store[0], store[1]
    picks = rnd.sample(products, rnd.choice([1, 1, 2, 3]))
    items, total, original = [], 0, 0
    for product in picks:
        qty = rnd.choice([1, 1, 2])
        price = product["current_price"]
        items.append({
            "item_code": product["product_sku"], "item_name": product["product_name"],
            "variation": rnd.choice(["Biru, M", "Merah, L", "Hitam", None, "Standar"]),
            "price": price, "amount": price * qty,
            "discount": (product["original_price"] - price) * qty, "qty_in_base": qty,
            "thumbnail": product["product_img_url"],
        })
        total += price * qty
        original += product["original_price"] * qty
    ongkir = rnd.choice([0, 9000, 12000, 18000])
    steps = ORDER_STEPS[:ORDER_STEPS.index(status) + 1] if status in ORDER_STEPS \
        else ["CREATED", "PROCESS", status] if status == "RETURNED" else ["CREATED", status]
    history, when = [], moment
    for n, step in enumerate(steps):
        history.append({"id": str(n + 1), "status": step,
                        "created_by": ["sistem", "admin gudang", "gudang", "gudang", "kurir",
                                       "pembeli"][min(n, 5)] if step != "CANCELLED" else "pembeli",
                        "created_date": iso(when)})
        when += timedelta(hours=rnd.choice([1, 2, 5, 9, 20]))
    carrier = rnd.choice(CARRIERS)
    tracking = f"{carrier.split()[0][:3].upper()}{rnd.randint(10 ** 9, 10 ** 10 - 1)}" \
        if status in ("SHIPPED", "FINISH", "RETURNED") else None
    tracking_info = []
    if tracking:
        shipped = moment + timedelta(hours=20)
        events = [("Paket dijemput kurir", "PICKED_UP"),
                  ("Paket tiba di gudang sortir Jakarta", "IN_TRANSIT"),
                  ("Paket diteruskan ke kota tujuan", "IN_TRANSIT"),
                  ("Paket sedang diantar kurir", "OUT_FOR_DELIVERY")]
        if status == "FINISH":
            events.append(("Paket telah diterima oleh yang bersangkutan", "DELIVERED"))
        for n, (text, state) in enumerate(events):
            tracking_info.insert(0, {"description": text,
                                     "update_time": plain(shipped + timedelta(hours=6 * n)),
                                     "logistics_status": state})
    number = order_number(channel_id, moment, seq)
    return {
        "order_id": number, "store_id": store_id, "buyer_id": buyer_id,
        "order_id_omni": f"SO-{moment:%Y}-{seq:06d}", "order_img_url": items[0]["thumbnail"],
        "original_price_total": original + ongkir, "grand_total": total + ongkir,
        "attachment_type": 4, "order_status": status, "shipping_carrier_order": carrier,
        "payment_method": rnd.choice(PAYMENTS), "wms_status": WMS[status],
        "market_place_status": MP_STATUS[status], "transaction_date": plain(moment),
        "is_original_tokopedia": channel_id == 128, "tracking_number": tracking,
        "channel_id": channel_id, "total_qty": sum(i["qty_in_base"] for i in items),
        "note": rnd.choice([None, None, "Tolong dibungkus rapi ya", "Kirim secepatnya kak",
                            "Jangan lupa bubble wrap"]),
        "items": items, "order_history": history, "tracking_info": tracking_info,
    }


def product_card(product):
    card = {k: product[k] for k in ("product_id", "product_name", "product_img_url",
                                    "current_price", "original_price", "special_price",
                                    "product_url", "product_sku", "total_available_stock",
                                    "attachment_type", "min_price", "max_price")}
    card["item_id"] = str(product["product_id"])
    card["product_id"] = str(product["product_id"])
    return card


def order_card(order):
    keys = ("order_id", "order_id_omni", "order_img_url", "original_price_total", "grand_total",
            "attachment_type", "order_status", "shipping_carrier_order", "payment_method",
            "wms_status", "market_place_status", "transaction_date", "is_original_tokopedia",
            "tracking_number", "channel_id")
    return {k: order[k] for k in keys}


def voucher_card(voucher):
    return {k: voucher[k] for k in ("voucher_id", "voucher_code", "discount_amount",
                                    "discount_percentage", "redemption_duration", "title",
                                    "attachment_type", "enable")}


def sticker_card(sticker, channel_id):
    if channel_id == 64:
        keys = ("sticker_package_id", "sticker_id", "sticker_url", "sticker_type", "attachment_type")
    else:
        keys = ("sticker_url", "sticker_name", "sticker_type", "attachment_type")
    return {k: sticker[k] for k in keys}


# A scene is a list of lines: (who, kind, text); who "b" buyer or "s" seller.
SCENES = {
    "stok": [("b", "text", "Halo kak, {product} masih ready?"), ("b", "product", ""),
             ("s", "text", "Halo kak {name}, ready ya 😊 Mau varian apa?"),
             ("b", "text", "Yang warna biru ukuran M ada kak?"),
             ("s", "text", "Ada kak, stoknya tinggal sedikit. Silakan langsung checkout ya"),
             ("b", "text", "Oke kak, saya order sekarang")],
    "kirim": [("b", "text", "Kak, pesanan saya kok belum sampai ya?"), ("b", "order", ""),
              ("s", "text", "Mohon maaf kak, kami cek dulu ya"),
              ("s", "text", "Paket sedang dalam perjalanan kak, estimasi tiba 1-2 hari lagi"),
              ("b", "text", "Oke kak makasih infonya 🙏")],
    "promo": [("b", "text", "Ada promo apa kak hari ini?"),
              ("s", "voucher", "Pakai voucher ini ya kak, lumayan hematnya"),
              ("b", "text", "Wah mantap, makasih kak!"), ("b", "sticker", "")],
    "komplain": [("b", "text", "Kak barang yang saya terima rusak 😡"), ("b", "image", ""),
                 ("s", "text", "Mohon maaf atas ketidaknyamanannya kak {name}"),
                 ("s", "text", "Boleh dibantu kirim video unboxing-nya kak?"),
                 ("b", "text", "Saya mau refund aja kak, kecewa banget"),
                 ("b", "text", "Tolong diproses secepatnya ya")],
    "ukuran": [("b", "text", "Kak kalau tinggi 170 berat 65 cocoknya ukuran apa?"),
               ("s", "text", "Rekomendasi ukuran L ya kak"), ("s", "image", "Ini tabel ukurannya kak"),
               ("b", "text", "Siap kak, makasih")],
    "bayar": [("b", "text", "Kak sudah saya transfer ya, mohon dicek"), ("b", "image", "Bukti transfer"),
              ("s", "text", "Terima kasih kak, pembayaran sudah kami terima"),
              ("s", "text", "Pesanan segera kami proses ya")],
    "grosir": [("b", "text", "Kak kalau beli 50 pcs bisa harga grosir?"),
               ("s", "text", "Bisa kak, untuk 50 pcs dapat potongan 10%"),
               ("b", "text", "Boleh kirim katalognya kak?"), ("s", "product", "Ini salah satu produk terlaris kami"),
               ("b", "text", "Oke saya diskusikan dulu dengan tim ya kak")],
    "terima": [("b", "text", "Paketnya sudah sampai kak, bagus banget 😍"),
               ("s", "text", "Terima kasih kak {name}! Ditunggu orderan berikutnya"),
               ("s", "sticker", "")],
}
SCENE_SETS = [["stok", "kirim"], ["promo"], ["komplain"], ["ukuran", "stok"], ["bayar"],
              ["grosir", "promo"], ["kirim", "terima"], ["stok"], ["komplain", "kirim"],
              ["terima", "promo"], ["ukuran"], ["bayar", "kirim"]]


def make_inbox(stores, products, vouchers, stickers):
    conversations, details, messages, orders = [], [], [], []
    message_id, order_seq = 880000, 1
    store_by_id = {s["store_id"]: s for s in stores}
    names = set()
    for index in range(60):
        store = STORES[index % len(STORES)]
        store_id, channel_id = store[0], store[1]
        buyer_id = 90001 + index
        while True:
            name = f"{rnd.choice(FIRST)} {rnd.choice(LAST)}"
            if name not in names:
                names.add(name)
                break
        first = name.split()[0]
        catalogue = products[store_id]
        scenes = SCENE_SETS[index % len(SCENE_SETS)]
        if index % 10 == 0:
            # A long-standing customer: a history of more than one page.
            scenes = ["stok", "bayar", "kirim", "terima", "promo", "ukuran", "stok", "bayar",
                      "kirim", "terima", "grosir", "promo", "stok", "kirim"] + scenes
        last_time = ANCHOR - timedelta(minutes=3 + index * 47 + rnd.randint(0, 20))

        # Orders of this buyer: the newest is the one the conversation talks about.
        buyer_orders = []
        for n in range(rnd.choice([0, 1, 1, 2, 3]) + ("kirim" in scenes or "komplain" in scenes)):
            status = rnd.choice(["SHIPPED", "FINISH", "FINISH", "PROCESS", "PACKED", "CANCELLED",
                                 "CREATED", "RETURNED"])
            if n == 0 and ("kirim" in scenes):
                status = "SHIPPED"
            moment = last_time - timedelta(days=2 + n * rnd.randint(5, 30), hours=rnd.randint(0, 9))
            buyer_orders.append(make_order(order_seq, store, buyer_id, catalogue, moment, status))
            order_seq += 1
        orders += buyer_orders

        lines = [line for scene in scenes for line in SCENES[scene]]
        count = len(lines)
        moments, when = [], last_time
        for n in range(count):
            moments.insert(0, when)
            gap = timedelta(minutes=rnd.randint(1, 9)) if n % 5 else timedelta(hours=rnd.randint(3, 40))
            when -= gap
        product = rnd.choice(catalogue)
        agent = rnd.choice([None, 102, 104, 105, 106, 107, 111])
        for n, ((who, kind, text), moment) in enumerate(zip(lines, moments)):
            message_id += 1
            extra = None
            content = text.format(product=product["product_name"], name=first)
            if kind == "product":
                extra = product_card(product)
            elif kind == "order":
                extra = order_card(buyer_orders[0]) if buyer_orders else None
            elif kind == "voucher":
                store_vouchers = [v for v in vouchers if v["store_id"] == store_id]
                extra = voucher_card(store_vouchers[index % 3])
            elif kind == "sticker":
                options = [s for s in stickers if s["channel_id"] == channel_id]
                extra = sticker_card(rnd.choice(options), channel_id) if options else None
                if extra is None:
                    content = "👍"
            elif kind == "image":
                extra = {"image_url": pic(f"chat/{message_id}"), "attachment_type": 2}
            row = {"message_id": message_id, "buyer_id": buyer_id, "content": content,
                   "extra_info": extra, "is_opposite": who == "b", "send_date": iso(moment),
                   "is_read": n < count - 2 or who == "s"}
            if who == "s":
                seller = agent or 101
                row["agent_id"] = seller
                row["sender_name"] = dict((a[0], a[2]) for a in AGENTS).get(seller, "Dewi Lestari" if seller == 101 else "Budi Santoso")
                if n == 0 or rnd.random() < 0.1:
                    row["is_auto_reply"] = True
            messages.append(row)
        last = messages[-1]
        trailing = 0
        for row in reversed(messages[-count:]):
            if not row["is_opposite"]:
                break
            trailing += 1
        closed = index % 9 == 4
        negative = "komplain" in scenes
        tag = TAGS[index % len(TAGS)][0] if index % 3 else None
        if negative:
            tag = 2
        last_extra = last["extra_info"]
        conversations.append({
            "buyer_id": buyer_id, "buyer_name": name, "thumbnail": pic(f"avatars/{buyer_id}"),
            "store_name": store_by_id[store_id]["store_name"], "channel_id": channel_id,
            "channel_name": CHANNEL[channel_id]["channel_name"],
            "last_message": last["content"], "send_date": last["send_date"], "tag": tag,
            "channel_thumb": CHANNEL[channel_id]["channel_thumb"],
            "agent_id": agent, "group_id": next((g[0] for g in GROUPS if store_id in g[4]), None),
            "unread_message_count": 0 if closed else trailing,
            "attachment_type": last_extra["attachment_type"] if last_extra else 0,
            "icon_mp": CHANNEL[channel_id]["channel_thumb"], "store_id": store_id,
            "is_delivered": True, "is_opposite": last["is_opposite"],
            "is_unreply": last["is_opposite"] and not closed,
            "is_auto_reply": bool(last.get("is_auto_reply")), "tag_buyer": None,
            "sentiment": "negative" if negative else ("positive" if "terima" in scenes else "neutral"),
            "sentiment_description": "Pembeli kecewa dengan kondisi barang dan meminta refund"
            if negative else None,
            "is_closed": closed, "closed_by": "Sari Wulandari" if closed else None,
            "closed_at": iso(last_time + timedelta(minutes=30)) if closed else None,
            "need_human_intervention": negative, "is_ai_reply": False,
        })
        details.append({
            "buyer_id": buyer_id, "channel_user_id": store_by_id[store_id]["channel_user_id"],
            "phone_number": f"08{rnd.randint(11, 99)}-{rnd.randint(1000, 9999)}-{rnd.randint(1000, 9999)}",
            "email": f"{name.lower().replace(' ', '.')}@mail.example",
            "message_id_mp": f"mp-{buyer_id}-{rnd.randint(100000, 999999)}",
            "conversation_id_shopee": f"{rnd.randint(10 ** 14, 10 ** 15)}" if channel_id == 64 else None,
            "is_ai_active": index % 4 == 0, "nonactive_ai_at": None, "nonactive_ai_by": None,
        })
    return conversations, details, messages, orders


# --- templates ------------------------------------------------------------------------------

CATEGORIES = ["Salam", "Stok & Produk", "Pengiriman", "Pembayaran", "Komplain", "Promo"]
QUICK_REPLIES = [
    (1, "Salam Pembuka", "/HALO", "Halo kak, selamat datang di toko kami 😊 Ada yang bisa dibantu?"),
    (1, "Salam Penutup", "/MAKASIH", "Terima kasih sudah berbelanja kak, ditunggu orderan berikutnya!"),
    (1, "Di Luar Jam Kerja", "/LIBUR", "Mohon maaf kak, saat ini di luar jam operasional. Kami balas besok pagi ya."),
    (1, "Mohon Ditunggu", "/TUNGGU", "Baik kak, mohon ditunggu sebentar ya, kami cek dulu."),
    (2, "Stok Tersedia", "/READY", "Ready kak, silakan langsung checkout ya."),
    (2, "Stok Habis", "/HABIS", "Mohon maaf kak, untuk varian tersebut sedang kosong. Restock minggu depan ya."),
    (2, "Panduan Ukuran", "/UKURAN", "Untuk ukuran bisa cek tabel ukuran di foto produk ya kak."),
    (2, "Bahan Produk", "/BAHAN", "Bahannya katun primisima, adem dan nyaman dipakai kak."),
    (3, "Jadwal Kirim", "/KIRIM", "Pesanan sebelum jam 15.00 dikirim di hari yang sama kak."),
    (3, "Info Resi", "/RESI", "Nomor resi sudah bisa dicek di detail pesanan ya kak."),
    (3, "Paket Terlambat", "/TELAT", "Mohon maaf atas keterlambatannya kak, kami bantu follow up ke kurir."),
    (3, "Instan", "/INSTAN", "Untuk pengiriman instan bisa pilih GoSend atau GrabExpress ya kak."),
    (4, "Konfirmasi Bayar", "/BAYAR", "Pembayaran sudah kami terima kak, pesanan segera diproses."),
    (4, "Metode Bayar", "/METODE", "Bisa bayar via transfer bank, e-wallet atau COD kak."),
    (4, "Batas Bayar", "/BATAS", "Mohon selesaikan pembayaran dalam 24 jam ya kak."),
    (5, "Minta Maaf", "/MAAF", "Mohon maaf atas ketidaknyamanannya kak, kami bantu selesaikan."),
    (5, "Video Unboxing", "/UNBOXING", "Boleh dibantu kirimkan video unboxing-nya kak untuk proses klaim?"),
    (5, "Proses Retur", "/RETUR", "Retur bisa diajukan lewat menu pengembalian di aplikasi ya kak."),
    (5, "Refund", "/REFUND", "Refund akan diproses 3-5 hari kerja setelah barang kami terima kak."),
    (6, "Voucher Baru", "/VOUCHER", "Ada voucher diskon untuk pembeli baru kak, cek di halaman toko ya."),
    (6, "Gratis Ongkir", "/ONGKIR", "Gratis ongkir untuk pembelian minimal Rp100.000 kak."),
    (6, "Flash Sale", "/FLASH", "Flash sale mulai jam 12 malam ini kak, jangan sampai kehabisan!"),
    (6, "Bundling", "/BUNDLE", "Beli 2 lebih hemat 15% kak, berlaku untuk semua produk."),
    (6, "Member", "/MEMBER", "Gabung member toko untuk dapat poin dan promo eksklusif kak."),
]
AUTHORS = ["dewi.lestari@toko-contoh.test", "budi.santoso@toko-contoh.test",
           "sari.wulandari@toko-contoh.test"]


def make_templates(stores):
    categories = [{"category_id": n + 1, "category_name": name, "is_active": True}
                  for n, name in enumerate(CATEGORIES)]
    quick = []
    for n, (category, title, code, content) in enumerate(QUICK_REPLIES):
        share = ["all", "all", "me", "group"][n % 4]
        created = ANCHOR - timedelta(days=90 - n * 3, hours=n)
        author = AUTHORS[n % len(AUTHORS)]
        quick.append({
            "fr_id": n + 1, "template_name": title, "category_id": category, "content": content,
            "shortcut_code": code, "image": pic(f"quick/{n + 1}") if n % 5 == 0 else None,
            "share_to": share, "group_id": [1, 2, 3, 4][n % 4] if share == "group" else None,
            "created_at": iso(created), "created_by": author,
            "updated_at": iso(created + timedelta(days=2)), "updated_by": author,
        })
    auto = []
    for n, store in enumerate(stores):
        created = ANCHOR - timedelta(days=60 - n * 4)
        auto.append({
            "auto_reply_id": n + 1, "channel_id": store["channel_id"], "store_id": store["store_id"],
            "store_name": store["store_name"], "max_response_time": 5, "frequency_period": 60,
            "content": f"Halo kak, terima kasih sudah menghubungi {store['store_name']}. "
                       "Pesan kakak akan segera kami balas ya 😊",
            "image": None, "share_to": "all", "group_id": None, "agent_id": None,
            "type_reply": "responder", "created_at": iso(created), "created_by": "Dewi Lestari",
            "updated_at": iso(created), "updated_by": "Dewi Lestari", "is_active": n % 4 != 3,
        })
    for n, store in enumerate(stores[:4]):
        auto.append({
            "auto_reply_id": len(stores) + n + 1, "channel_id": store["channel_id"],
            "store_id": store["store_id"], "store_name": store["store_name"],
            "max_response_time": 30, "frequency_period": 1440,
            "content": "Mohon maaf menunggu lama kak, agen kami akan segera membantu.",
            "image": None, "share_to": "group", "group_id": 1 + n % 2, "agent_id": None,
            "type_reply": "rescuer", "created_at": iso(ANCHOR - timedelta(days=20 - n)),
            "created_by": "Sari Wulandari", "updated_at": iso(ANCHOR - timedelta(days=20 - n)),
            "updated_by": "Sari Wulandari", "is_active": True,
        })
    store_by_id = {s["store_id"]: s for s in stores}

    def public_store(store_id):
        store = dict(store_by_id[store_id])
        store.pop("is_integrated_chat", None)
        return store

    assistants = []
    specs = [("Asisten Batik Nusantara", [501, 601, 701], True, False, [1, 2, 3, 4, 5, 6], False),
             ("Asisten Kosmetik Cantik", [602], False, True, [1, 2, 3, 4, 5, 6, 7], True),
             ("Asisten Gadget", [502, 702], True, False, [1, 2, 3, 4, 5], False)]
    for n, (title, store_ids, auto_mode, assist, days, all_day) in enumerate(specs):
        created = ANCHOR - timedelta(days=30 - n * 7)
        assistants.append({
            "id": n + 1, "title": title, "created_at": iso(created),
            "created_by": AUTHORS[0], "updated_at": iso(created + timedelta(days=1)),
            "updated_by": AUTHORS[n % 3], "stores": [public_store(s) for s in store_ids],
            "mode_auto_reply": auto_mode, "mode_assist_only": assist,
            "fallback": ["admin", "komplain", "refund"], "schedule_days": days,
            "schedule_start_time": None if all_day else "08:00",
            "schedule_end_time": None if all_day else "21:00", "is_24_hours": all_day,
            "regular_shipping_time": "15:00", "sameday_shipping": n != 1,
            "sameday_shipping_time": "12:00" if n != 1 else None, "instant_shipping": n == 0,
            "instant_shipping_time": "14:00" if n == 0 else None, "holiday_shipping": n == 0,
            "product_recommendation": True, "holiday_shipping_days": ["6"] if n == 0 else [],
            "custom_instructions": [
                {"name": "Gaya bahasa", "description": "Gunakan bahasa santai dan sapa pembeli dengan 'kak'."},
                {"name": "Retur", "description": "Arahkan retur ke menu pengembalian di aplikasi."}],
            "charts": [{"name": "Kemeja pria", "description": "M: lebar 52 cm; L: lebar 55 cm; XL: lebar 58 cm"}]
            if n == 0 else [],
        })
    return categories, quick, auto, assistants


def make_world():
    changelogs = []
    versions = [("1.0.0", 0, False, "Rilis perdana aplikasi desktop Pelnari Chat."),
                ("0.9.3", 21, False, "Perbaikan notifikasi dan pencarian percakapan."),
                ("0.9.2", 45, True, "Pembaruan keamanan sesi login."),
                ("0.9.1", 70, False, "Tampilan baru panel pesanan."),
                ("0.9.0", 98, False, "Versi beta untuk Windows.")]
    for n, (version, age, force, notes) in enumerate(versions):
        changelogs.append({"changelog_id": 40 - n, "version": version, "platform": "desktop",
                           "environment": "production", "changelogs": notes,
                           "created_at": iso(ANCHOR - timedelta(days=age, hours=3)),
                           "binary_url": f"https://downloads.pelnari.example/desktop/PelnariChat-{version}.exe",
                           "force_update": force})
    # A version newer than the program's own, whose installer the backend serves itself
    # ("fakedownloads:" becomes its downloads address), so the update prompt has work to do.
    changelogs.insert(0, {"changelog_id": 42, "version": "1.1.0", "platform": "desktop",
                          "environment": "production",
                          "changelogs": "## Yang baru\n\n- Panduan awal untuk tenant baru\n"
                                        "- Pembaruan aplikasi langsung dari aplikasi\n\n"
                                        "## Perbaikan\n\n- Notifikasi pesan pembeli lebih cepat",
                          "created_at": iso(ANCHOR - timedelta(hours=1)),
                          "binary_url": "fakedownloads:PelnariChat-1.1.0.exe",
                          "force_update": False})
    changelogs.insert(1, {"changelog_id": 41, "version": "2.3.0", "platform": "android",
                          "environment": "production", "changelogs": "Versi ponsel.",
                          "created_at": iso(ANCHOR - timedelta(days=10)),
                          "binary_url": None, "force_update": False})
    return {
        "anchor_time": iso(ANCHOR),
        "channels": CHANNELS,
        "tokopedia_integrations": [
            {"integration_name": "Integrasi Resmi Tokopedia", "integration_id": 1},
            {"integration_name": "Mitra Integrasi Pelnari", "integration_id": 2}],
        "features": {"company_name": "PT Batik Nusantara Digital",
                     "active_features": ["agent", "group", "channel", "quick-reply", "auto-reply",
                                         "ai-chat-assistant", "broadcast"]},
        "changelogs": changelogs,
        "default_settings": {"enter_to_send_message": True, "sound": "on", "ringtone": ""},
        "user_settings": {"dewi.lestari@toko-contoh.test":
                          {"enter_to_send_message": True, "sound": "on", "ringtone": "sound_2"}},
        "reset_tokens": {"demo-reset-dewi": "dewi.lestari@toko-contoh.test",
                         "demo-activate-nanda": "nanda.kurnia@toko-contoh.test"},
    }


# One conversation shows every attachment kind: Shopee (stickers, vouchers and a playable
# video), with older messages (lower ids, earlier times) added before its own so its newest
# rows stay as they were.
SHOWCASE_BUYER = 90046


def add_attachment_showcase(messages, orders, products):
    own = [m for m in messages if m["buyer_id"] == SHOWCASE_BUYER]
    first = min(datetime.fromisoformat(m["send_date"]) for m in own)
    store_id = 603
    product = products[store_id][0]
    order = next((o for o in orders if o["buyer_id"] == SHOWCASE_BUYER), None)
    lines = [
        (True, "Kak, produk ini masih ada?", product_card(product)),
        (False, "", dict(product_card(product), min_price=15000, max_price=20000)),
        (True, "Pesanan saya yang ini kak", order_card(order) if order else None),
        (True, "Ini foto paketnya", {"image_url": pic("chat/showcase-buyer"), "attachment_type": 2}),
        (False, "Ini foto penggantinya kak", {"image_url": pic("chat/showcase-own"),
                                               "attachment_type": 2}),
        (True, "Ini video unboxing-nya kak", {"video_url": "fakevideos:unboxing-90046.avi",
                                               "attachment_type": 5}),
    ]
    rows = []
    for n, (buyer, content, extra) in enumerate(lines):
        moment = first - timedelta(minutes=10 * (len(lines) - n))
        row = {"message_id": 870001 + n, "buyer_id": SHOWCASE_BUYER, "content": content,
               "extra_info": extra, "is_opposite": buyer, "send_date": iso(moment), "is_read": True}
        if not buyer:
            row["agent_id"] = 106
            row["sender_name"] = "Fajar Nugroho"
        rows.append(row)
    at = messages.index(own[0])
    messages[at:at] = rows


def main():
    stores = make_stores()
    products = make_products()
    vouchers = make_vouchers()
    stickers = make_stickers()
    agents, groups = make_team()
    conversations, details, messages, orders = make_inbox(stores, products, vouchers, stickers)
    add_attachment_showcase(messages, orders, products)
    categories, quick, auto, assistants = make_templates(stores)
    tags = [{"tag_id": t, "tag_name": n, "tag_code": c, "tag_color": col} for t, n, c, col in TAGS]
    views = [
        {"view_id": 1, "view_name": "Chat Saya", "share_to_other": False, "message_resolved": False,
         "message_opened": False, "group_id": None, "agent_id": None, "share_to": "me"},
        {"view_id": 2, "view_name": "CS Pagi", "share_to_other": True, "message_resolved": False,
         "message_opened": False, "group_id": 1, "agent_id": None, "share_to": "group"},
        {"view_id": 3, "view_name": "Tugas Budi", "share_to_other": False, "message_resolved": False,
         "message_opened": False, "group_id": None, "agent_id": 102, "share_to": "agent"},
        {"view_id": 4, "view_name": "Selesai oleh Saya", "share_to_other": False,
         "message_resolved": True, "message_opened": True, "group_id": None, "agent_id": None,
         "share_to": "me"},
    ]
    write("world.json", make_world())
    write("stores.json", {"stores": stores, "omnichannel_stores": make_omnichannel()})
    write("conversations.json", {"conversations": conversations, "buyer_details": details})
    write("messages.json", {"messages": messages})
    write("orders.json", {"orders": orders})
    write("catalogue.json", {"products": [p for rows in products.values() for p in rows],
                             "vouchers": vouchers, "stickers": stickers})
    write("inbox_tools.json", {"tags": tags, "views": views})
    write("templates.json", {"categories": categories, "quick_replies": quick,
                             "auto_replies": auto, "assistants": assistants})
    write("team.json", {"agents": agents, "groups": groups})


if __name__ == "__main__":
    main()
