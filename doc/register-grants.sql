-- The installers' rights in a shared site register (PostgreSQL), after the first program has made
-- its tables: they read everything and add entries and notes, name and describe objects, and may
-- never change or delete an entry or a note (the tables' triggers refuse that to the owner too).
-- Run as the database's owner: psql -d qb7 -f register-grants.sql, then for each installer:
--   CREATE ROLE jan LOGIN PASSWORD '...' IN ROLE qb7_installers;
DO $$ BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'qb7_installers') THEN
        CREATE ROLE qb7_installers NOLOGIN;
    END IF;
END $$;
GRANT SELECT, INSERT ON entries, notes, delivered, register_schema TO qb7_installers;
GRANT SELECT, INSERT, UPDATE ON objects TO qb7_installers;
GRANT USAGE ON SEQUENCE entries_id_seq, notes_id_seq TO qb7_installers;
REVOKE UPDATE, DELETE, TRUNCATE ON entries, notes, delivered, register_schema FROM qb7_installers;
